#pragma once

#include <QString>

namespace shell {

// Starts companion programs and opens addresses, never waiting and reporting nothing.
// Tests install a recording service.
class ProgramService
{
public:
    virtual ~ProgramService() = default;
    // A program by its bare file name: found beside this program's executable, else on PATH;
    // it inherits the working directory and gets no arguments.
    virtual void startProgram(const QString &name) = 0;
    // A mail or web address, handed to the desktop.
    virtual void openAddress(const QString &address) = 0;
};

namespace programs {
void start(const QString &name);
void open(const QString &address);
void setService(ProgramService *service);
} // namespace programs

} // namespace shell
