#include "packages/framebase/LogUtils.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace layer {

namespace detail {

void pushArg(FormatArgs& store, const rt::Value& arg)
{
    if (const auto* i = arg.integer())
        store.push_back(*i);
    else if (arg.isNumber())
        store.push_back(arg.number());
    else if (const auto* s = arg.text())
        store.push_back(*s);
    else if (const auto* b = arg.boolean())
        store.push_back(*b);
    else
        store.push_back(arg.toString());
}

std::string vformat(std::string_view format, const FormatArgs& args)
{
    try {
        return fmt::vsprintf(fmt::string_view(format.data(), format.size()),
                             fmt::basic_format_args<fmt::printf_context>(args));
    } catch (const fmt::format_error& e) {
        throw rt::AssertionError(
            diagnostic("LogUtils", "format", "bad argument to format \"" + std::string(format) + "\": " + e.what()));
    }
}

bool verbose(const rt::Runtime& rt) { return debugLevel(rt) >= 3; }

void logLine(rt::Runtime& rt, std::string_view line)
{
    rt.engine().console().print(line);
    writeLogFile(rt, line);
}

}  // namespace detail

namespace {

constexpr std::string_view kDashes = "----------------------------------------------------";  // 52

std::string lowerCase(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// `ccdump`'s text form: texts between double quotes.
std::string dumpText(const rt::Value& v) { return v.isText() ? engine::quoteForDump(*v.text()) : v.toString(); }

void dumpValue(std::vector<std::string>& out, const rt::Value& value, const std::string& key, const std::string& indent,
               int nest, int nesting, std::size_t keyWidth)
{
    const rt::Table* table = value.table();
    if (!table) {
        std::string pad(keyWidth > key.size() ? keyWidth - key.size() : 0, ' ');
        out.push_back(indent + key + pad + " = " + dumpText(value));
        return;
    }
    if (nest > nesting) {
        out.push_back(indent + key + " = *MAX NESTING*");
        return;
    }
    out.push_back(indent + key + " = {");
    // Numeric keys of the list part by value, then text keys by text.
    std::vector<std::pair<std::string, const rt::Value*>> entries;
    for (std::size_t k = 1; k <= table->list.size(); ++k)
        if (!table->list[k - 1].isNil())
            entries.emplace_back(std::to_string(k), &table->list[k - 1]);
    for (const auto& [name, v] : table->fields)
        entries.emplace_back(dumpText(name), &v);
    std::size_t width = 0;
    for (const auto& entry : entries)
        width = std::max(width, entry.first.size());
    for (const auto& [childKey, child] : entries)
        dumpValue(out, *child, childKey, indent + "    ", nest + 1, nesting, width);
    out.push_back(indent + "}");
}

std::string trim(std::string_view text)
{
    const auto* ws = " \t\r\n";
    auto first = text.find_first_not_of(ws);
    if (first == std::string_view::npos)
        return {};
    auto last = text.find_last_not_of(ws);
    return std::string(text.substr(first, last - first + 1));
}

std::string callerLocation(const std::source_location& where)
{
    std::string file = where.file_name();
    if (auto slash = file.rfind('/'); slash != std::string::npos)
        file.erase(0, slash + 1);
    return trim(file + ":" + std::to_string(where.line()) + ": in " + where.function_name());
}

}  // namespace

void cclog(rt::Runtime& rt)
{
    if (detail::verbose(rt))
        detail::logLine(rt, "nil");
}

bool passesLogFilter(std::string_view tag)
{
    for (std::string_view part : {"/warn", "/error", "/fatal", "battle/", "network/"})
        if (tag.find(part) != std::string_view::npos)
            return true;
    // SQLite tags: "sqlite/" in any letter case ("SQLite/", "sqlite/open", …).
    return lowerCase(tag).find("sqlite/") != std::string::npos;
}

std::string logFilePath(const rt::Runtime& rt)
{
    return rt.engine().fileUtils().getWritablePath() + logConfig(rt).logfileName;
}

void writeLogFile(rt::Runtime& rt, std::string_view line)
{
    if (!logConfig(rt).writeLog || !detail::verbose(rt))
        return;
    std::string entry(line);
    entry += '\n';
    rt.engine().fileUtils().appendStringToFile(entry, logFilePath(rt));
}

void postLog(rt::Runtime& rt, std::string_view text)
{
    const LogConfigParam& config = logConfig(rt);
    engine::HttpRequest request;
    request.method = config.httpPost;
    request.url = config.logServerAdress;
    request.body = "username=" + formEncode(config.username) + "&info=" + formEncode(text);
    request.headers.push_back("Content-Type: application/x-www-form-urlencoded");
    request.responseType = engine::HttpRequest::ResponseType::Text;
    // The console lives as long as the engine, which owns the transfer.
    engine::Console& console = rt.engine().console();
    rt.engine().http().send(std::move(request), [&console](const engine::HttpResponse& response) {
        if (response.status >= 200 && response.status <= 206)
            console.print(engine::escapeText(response.body));
        else
            console.print("xhr.readyState is:\t" + std::to_string(response.readyState) + "\txhr.status is: \t"
                          + std::to_string(response.status));
    });
}

void ccdump(rt::Runtime& rt, const rt::Value& value, std::string_view description, int nesting,
            const std::source_location& where)
{
    if (!detail::verbose(rt))
        return;
    detail::logLine(rt, "dump from: " + callerLocation(where));
    std::vector<std::string> lines;
    dumpValue(lines, value, dumpText(rt::Value(description)), "- ", 1, nesting, 0);
    for (const auto& line : lines)
        detail::logLine(rt, line);
}

void dump(rt::Runtime& rt, const rt::Value& value, std::string_view description, int nesting,
          const std::source_location& where)
{
    engine::Console& console = rt.engine().console();
    console.print("dump from: " + callerLocation(where));
    std::vector<std::string> lines;
    dumpValue(lines, value, dumpText(rt::Value(description)), "- ", 1, nesting, 0);
    for (const auto& line : lines)
        console.print(line);
}

std::string trackback(rt::Runtime& rt, std::string_view message, std::string_view trace)
{
    std::string report = "SCRIPT ERROR: ";
    report += message;
    report += '\n';
    report += trace;
    report += '\n';
    rt.engine().console().print(message);
    if (logConfig(rt).UploadLog && detail::verbose(rt))
        postLog(rt, report);
    writeLogFile(rt, report);
    return std::string(message);
}

std::string trackback(rt::Runtime& rt, const std::exception& error)
{
    return trackback(rt, error.what(), rt::traceOf(error));
}

void initLogFile(rt::Runtime& rt)
{
    const std::string path = logFilePath(rt);
    const engine::FileUtils& files = rt.engine().fileUtils();
    if (!files.isFileExist(path))
        return;
    const std::int64_t size = files.getFileSize(path).value_or(0);
    if (size > logConfig(rt).logfileSize) {
        cclog(rt, "[Log Module] logfile is too big, restart from now on : %d", size);
        std::string notice(kDashes);
        notice += "\n[Log Module] logfile is too big, restart from now on\n";
        notice += kDashes;
        notice += '\n';
        files.writeStringToFile(notice, path);
    } else {
        cclog(rt, "[Log Module] Currency log file size is : %d", size);
    }
}

rt::Value loadLogUtils(rt::Runtime& rt)
{
    if (detail::verbose(rt))
        initLogFile(rt);
    return {};
}

}  // namespace layer
