#include "picturejobs.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace databuilder {

QList<QByteArray> renderPictures(const QList<PictureJob> &jobs)
{
    QList<QByteArray> pictures(jobs.size());
    std::atomic<qsizetype> next = 0;
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        for (qsizetype i = next++; i < jobs.size(); i = next++) {
            const PictureJob &job = jobs.at(i);
            if (!job.description)
                continue;
            try {
                pictures[i] = picture::dishJpeg(*job.description, job.seedText, job.size);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                failure = std::current_exception();
            }
        }
    };
    {
        // Qt spreads large fills over a thread pool of its own and waits for it; a painter is
        // often waiting, so a few painters per core keep the cores busy.
        const unsigned painters = 4 * std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::jthread> workers;
        for (unsigned i = 1; i < painters; ++i)
            workers.emplace_back(work);
        work();
    }
    if (failure)
        std::rethrow_exception(failure);
    return pictures;
}

} // namespace databuilder
