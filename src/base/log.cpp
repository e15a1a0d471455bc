/*
 * Hands each log line to the subscribers of the stream, on the writing thread.
 */
#include "base/log.h"

#include <cstdio>

#include "base/error.h"
#include "base/runtime.h"
#include "base/scheduler.h"

namespace base {

void WriteLog(LogType type, std::string text) {
    if (!Runtime::Exists()) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    // Handlers get a reference to this local entry, so one that keeps the line must copy it.
    const LogEntry entry{type, std::move(text)};
    const LogStream& stream = Static<LogStream>();
    stream.Logged.Raise(entry);
    if (Static<Scheduler>().IsMainThread()) stream.LoggedOnMainThread.Raise(entry);
}

void LogException(std::exception_ptr error) {
    WriteLog(LogType::Exception, Describe(error));
}

}  // namespace base
