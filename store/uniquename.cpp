/*
 * Runs the name test and the append inside one WriteTransaction. Returning false leaves it
 * uncommitted, so its destructor rolls back, and a throwing fillRow cancels the pending row before
 * rethrowing.
 */
#include "uniquename.h"

#include "names.h"
#include "table.h"
#include "transaction.h"

namespace store {

bool appendUnlessNamed(Table &table, const QString &name, const std::function<void()> &fillRow)
{
    WriteTransaction transaction(*table.connection());
    if (table.isOpen())
        table.refresh();
    else
        table.open();
    const QString stored = names::storedText(names::Name, name);
    for (table.first(); !table.eof(); table.next()) {
        // Compares with the name's stored form, not the text as typed.
        if (table.fieldByName(names::Name).text() == stored)
            return false;
    }
    table.append();
    try {
        table.fieldByName(names::Name).setText(name);
        fillRow();
        table.post();
    } catch (...) {
        table.cancel();
        throw;
    }
    transaction.commit();
    return true;
}

} // namespace store
