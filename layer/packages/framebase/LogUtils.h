#pragma once
// The log component: `cclog`, `flog`, the log file, the upload of errors,
// `ccdump` and the error handler.

#include <concepts>
#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/args.h>
#include <fmt/printf.h>

#include "layer/config.h"
#include "packages/framebase/UrlCoding.h"  // formEncode
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

namespace detail {

using FormatArgs = fmt::dynamic_format_arg_store<fmt::printf_context>;

// A dynamic value goes in as its own kind: integer, number, text or boolean;
// anything else as its text form.
void pushArg(FormatArgs& store, const rt::Value& arg);

template <class T>
void pushArg(FormatArgs& store, const T& arg)
{
    if constexpr (std::is_array_v<T>)
        store.push_back(static_cast<const std::remove_extent_t<T>*>(arg));
    else
        store.push_back(arg);
}

// Throws rt::AssertionError when the format does not fit the arguments.
std::string vformat(std::string_view format, const FormatArgs& args);

// True at debug level 3 (or above).
bool verbose(const rt::Runtime& rt);

// Prints a finished line and appends it to the log file.
void logLine(rt::Runtime& rt, std::string_view line);

}  // namespace detail

// Printf-style formatting; a format that does not fit its arguments throws
// rt::AssertionError naming the format.
template <class... A>
std::string formatText(std::string_view format, const A&... args)
{
    detail::FormatArgs store;
    (detail::pushArg(store, args), ...);
    return detail::vformat(format, store);
}

// Logs only at debug level 3: prints the formatted line and appends it to the log file.
template <class... A>
void cclog(rt::Runtime& rt, std::string_view format, const A&... args)
{
    if (detail::verbose(rt))
        detail::logLine(rt, formatText(format, args...));
}

// Without arguments: logs "nil".
void cclog(rt::Runtime& rt);

// A number alone logs its text form.
template <class N>
requires(std::is_arithmetic_v<N> && !std::same_as<N, bool>) void cclog(rt::Runtime& rt, N number)
{
    if (detail::verbose(rt))
        detail::logLine(rt, rt::Value(number).toString());
}

// True when `flog` logs lines of this tag: it contains "/warn", "/error",
// "/fatal", "battle/", "network/", or "sqlite/" in any letter case.
bool passesLogFilter(std::string_view tag);

// Logs at every level for tags that pass the filter: prints tag + " - " + text
// and appends that line unchanged to the log file (written at level 3 only).
template <class... A>
void flog(rt::Runtime& rt, std::string_view tag, std::string_view format, const A&... args)
{
    if (!passesLogFilter(tag))
        return;
    std::string line(tag);
    line += " - ";
    line += formatText(format, args...);
    detail::logLine(rt, line);
}

// The tag alone never logs.
inline void flog(rt::Runtime&, std::string_view) {}

// Appends the finished line and "\n" to the log file, when `writeLog` is true
// and the debug level is 3.
void writeLogFile(rt::Runtime& rt, std::string_view line);

// Formats first, then appends as above.
template <class A0, class... A>
void writeLogFile(rt::Runtime& rt, std::string_view format, const A0& arg0, const A&... args)
{
    writeLogFile(rt, formatText(format, arg0, args...));
}

// The full path of the log file in the writable directory.
std::string logFilePath(const rt::Runtime& rt);

// Uploads the text to `logServerAdress` as a form ("username=…&info=…", both
// values form-encoded); the completion prints the answer or a status line.
void postLog(rt::Runtime& rt, std::string_view text);

// Logs through `cclog` (each line unchanged) a readable dump of the value:
// "dump from: <file>:<line>: in <function>", then one line per entry.
void ccdump(rt::Runtime& rt, const rt::Value& value, std::string_view description = "<var>", int nesting = 3,
            const std::source_location& where = std::source_location::current());

// The engine's table dump: prints the lines of `ccdump` at every debug level,
// to the console only.
void dump(rt::Runtime& rt, const rt::Value& value, std::string_view description = "<var>", int nesting = 3,
          const std::source_location& where = std::source_location::current());

// The error handler (the global "__G__TRACKBACK__"): prints the message,
// uploads the report ("SCRIPT ERROR: " + message + "\n" + trace + "\n") when
// `UploadLog` is true at level 3, appends it to the log file, and returns the
// message. The trace is the one at the point of the error (rt::traceOf).
std::string trackback(rt::Runtime& rt, const std::exception& error);
std::string trackback(rt::Runtime& rt, std::string_view message, std::string_view trace);

// Restarts a log file larger than `logfileSize`, else logs its size.
void initLogFile(rt::Runtime& rt);

// Module "packages.framebase.LogUtils": runs initLogFile at level 3.
rt::Value loadLogUtils(rt::Runtime& rt);

}  // namespace layer
