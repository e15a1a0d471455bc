/*
 * Delivers accepted messages to the engine log, at the level matching their severity, or to
 * standard output.
 */
#include "framework/foundation/logger/outputs.h"

#include <cstdio>

#include "base/log.h"

namespace Quorvel::FilteredLogger::Output {

void EngineOutput::Log(const std::string& message, Priority, Severity severity) {
    if (severity == Severity::Error) base::LogError(message);
    if (severity == Severity::Warning) base::LogWarning(message);
    if (severity == Severity::Info) base::LogInfo(message);
}

void ConsoleOutput::Log(const std::string& message, Priority, Severity severity) {
    // Only single severities are written, as in the engine output. A combination such as Warning
    // with Error, value 6, writes nothing.
    if (severity != Severity::Info && severity != Severity::Warning && severity != Severity::Error) return;
    // One write, so that lines from several threads do not mix.
    const std::string line = message + '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

}  // namespace Quorvel::FilteredLogger::Output
