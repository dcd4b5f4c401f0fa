/*
 * Carries out text commands, one line at a time, on a single engine, host and layer that live as
 * long as the object. execute cuts the comment, refuses surplus words and hands the line to run,
 * which checks the arguments and then acts or prints an error line. The first run, advance, recv
 * or root loads the framework base through prepare and leaves its name in loadedBy_; from then on
 * debug, samples and set platform are refused. Layer output, host calls and errors share one
 * stream.
 */
#include "tools/Simulator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <sstream>
#include <string_view>

#include "app/managers/SampleRows.h"
#include "app/managers/ZZFacade.h"
#include "layer/main.h"
#include "layer/sampleCatalogue.h"
#include "tools/SimArgs.h"
#include "tools/SimInput.h"
#include "tools/SimPages.h"

namespace hallsim {
namespace {

// The range of a 32-bit int, kept in 64 bits; a number found to lie within it narrows to
// std::int32_t unchanged, as root() needs.
constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
// Clock times from 1970 to the end of 9999.
constexpr std::int64_t kLastClockSecond = 253402300799;
// The largest decimal argument of `raise`.
constexpr double kMaxDecimalArgument = 1e15;

// "#" at the start of the line or after a blank starts a comment, except the
// one that begins the NAME of `tap #NAME`.
std::string withoutComment(const std::string& line)
{
    constexpr std::string_view kTapByName = "tap #";
    const std::size_t first = line.find_first_not_of(" \t");
    // A blank line gives npos, and compare() throws for a start past the end, so npos is tested
    // first. The match wants exactly one space between `tap` and the '#'.
    const std::size_t from = first != std::string::npos && line.compare(first, kTapByName.size(), kTapByName) == 0
        ? first + kTapByName.size()
        : 0;
    // "open auction-chat # note" is cut before the '#', while "type 1 a#b" stays whole. The test
    // for i == 0 also keeps line[i - 1] within the line.
    for (std::size_t i = from; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    return line;
}

// The first word after the arguments of a command that takes a fixed number of
// them; "" when there is none or the command takes a text or a list.
std::string wordPastArguments(const std::string& line)
{
    // The number of words each command takes. A command left out, such as `tap` or `raise`, is not
    // checked for surplus words, so a new one with fixed arguments needs a row here.
    static const std::map<std::string, int, std::less<>> kArguments{
        {"advance", 1}, {"debug", 1},   {"dump", 0}, {"help", 0},    {"key", 1},  {"open", 1}, {"quit", 0},
        {"recv", 1},    {"resetup", 0}, {"run", 2},  {"samples", 0}, {"seed", 1}, {"set", 2},  {"touch", 2},
    };
    std::istringstream words(line);
    std::string command;
    words >> command;
    const auto it = kArguments.find(command);
    if (it == kArguments.end())
        return {};
    std::string w;
    // Skips the arguments. The two forms of `set` that take the rest of the line may hold blanks,
    // so nothing after them counts as surplus.
    for (int i = 0; i < it->second && words >> w; ++i)
        if (i == 0 && command == "set" && (w == "auction-data" || w.rfind("zzstring:", 0) == 0))
            return {};
    words >> w;
    // The stream is tested, not `w`: after "seed 7" the last read fails and leaves "7" in `w`,
    // which would pass for a surplus word. After "seed 7 8" it succeeds and gives "8".
    return words ? w : std::string();
}

std::string word(std::istream& words)
{
    // A word that was read is never empty, so callers take "" to mean that the line has ended.
    std::string w;
    words >> w;
    return w;
}

struct CommandLine {
    std::string_view form;
    std::string_view effect;
};

// In the order of the README's table.
constexpr CommandLine kCommands[] = {
    {"debug N", "before the first run, advance, recv or root: the configuration's DEBUG (0 to 3)"},
    {"set NAME VALUE", "a host value: user-id, game-id, hall-id, sp, phone or str:KEY"},
    {"set auction-data FILE", "the auction's data document (FILE is the rest of the line)"},
    {"set clock EPOCH-SECONDS", "the device clock, moved only by advance"},
    {"set platform NAME", "before the first run, advance, recv or root: linux, android, iphone, ipad or mac"},
    {"set zzstring:SECTION:KEY TEXT", "a host text for getZZString"},
    {"touch X Y", "a touch at the screen point X, Y"},
    {"tap TEXT", "a touch at the front-most visible widget or label showing TEXT"},
    {"tap #NAME", "a touch at the front-most visible node named NAME"},
    {"type N TEXT", "the N-th visible edit box or text field gets TEXT"},
    {"key NAME", "a key (back, menu, ...) pressed and released"},
    {"default KEY VALUE", "a user-default text (VALUE is the rest of the line)"},
    {"samples", "before the first run, advance, recv or root: the samples' registry rows"},
    {"run SCENE [PARA]", "sets zz_SysEnv and runs the main entry"},
    {"raise EVENT [ARG...]", "after the first run: raises EVENT on ZZFacade"},
    {"seed N", "after the first run: seeds the layer's random generator"},
    {"advance SECONDS", "runs the frame loop in frames of 1/60 s"},
    {"recv HEX", "hands a buffer (message id and body) to zuzuOnMessage"},
    {"root ID USERID RESULT REASONTYPE [REASON]", "a common result to zuzuOnRootMessage"},
    {"open PAGE", "after the first run: an auction page or popup (the README lists them)"},
    {"resetup", "reloads the layer"},
    {"dump", "prints the running scene's tree"},
    {"quit", "stops"},
    {"help", "prints this list"},
};

}  // namespace

std::string commandSummary()
{
    // Longer forms push their effect right.
    constexpr std::size_t kFormWidth = 25;
    std::string text;
    for (const CommandLine& c : kCommands) {
        text.append(c.form);
        // Pads to column 25 but leaves at least two blanks: "debug N" has 7 characters and gets
        // 18, while the 29 of "set zzstring:SECTION:KEY TEXT" get 2.
        text.append(std::max(kFormWidth, c.form.size() + 2) - c.form.size(), ' ');
        text.append(c.effect);
        text += '\n';
    }
    return text;
}

Simulator::Simulator(std::ostream& out, const std::filesystem::path& writableDir, double maxAdvanceSeconds)
    : out_(out),
      maxAdvance_(maxAdvanceSeconds),
      engine_({writableDir, engine::resourceRoot(LAYER_RES_DIR), {1280, 720}}),
      rt_(engine_, host_, layer::catalogueWithSamples())
{
    // The sink and the observer below hold `this`, which stays valid because a Simulator cannot be
    // copied.
    engine_.console().setSink([this](std::string_view line) { out_ << line << '\n'; });
    host_.attach(engine_);
    host_.callLog().setObserver([this](std::string_view line) { out_ << "host: " << line << '\n'; });
    // The hall's own scene is in place before the first command, so `dump` or `tap` has a scene to
    // look at before the layer has run.
    auto hall = engine::Scene::create();
    hall->setName("HallScene");
    engine_.director().runWithScene(hall);
}

bool Simulator::execute(const std::string& rawLine)
{
    const std::string line = withoutComment(rawLine);
    std::istringstream words(line);
    std::string command;
    // An empty line, or one with only a comment, does nothing and does not end the session.
    if (!(words >> command))
        return true;
    // This comes before the test for `quit`, so "quit now" is an error and the simulator goes on.
    if (const std::string extra = wordPastArguments(line); !extra.empty()) {
        error(command + ": extra argument: " + brief(extra));
        out_.flush();
        return true;
    }
    if (command == "quit")
        return false;
    // An exception from a command becomes one line and the next command still runs; what the
    // command changed before the throw stays changed.
    try {
        run(command, words);
    } catch (const std::exception& e) {
        out_ << "host: error " << e.what() << '\n';
    }
    out_.flush();
    return true;
}

void Simulator::error(const std::string& text) { out_ << "hallsim: " << text << '\n'; }

// Refuses `command`, one that sets what the layer reads as it loads, once it
// has loaded, naming the command that loaded it.
bool Simulator::refusedOnceLoaded(std::string_view command)
{
    // After a first `recv`, for example, "debug 2" prints "hallsim: debug must come before the
    // first recv".
    if (loadedBy_.empty())
        return false;
    error(std::string(command) + " must come before the first " + loadedBy_);
    return true;
}

// Prints an error line unless `text` is empty.
void Simulator::report(const std::string& text)
{
    if (!text.empty())
        error(text);
}

// The host names its system font, then loads the configuration and the
// framework base before it first runs the layer, or first hands it frames or a
// message: `command` is the one that does.
void Simulator::prepare(std::string_view command)
{
    if (!loadedBy_.empty())
        return;
    // Recorded before the loading, so the base is not loaded a second time even when the first
    // attempt throws.
    loadedBy_ = command;
    rt_.setGlobal("CFG_SYSTEM_FONT", kSystemFont);
    layer::loadFrameworkBase(rt_);
}

void Simulator::run(const std::string& command, std::istream& words)
{
    // The argument is checked before the load state: "debug 9" complains of the level, whether or
    // not the layer has loaded.
    if (command == "debug") {
        const std::string level = word(words);
        if (level.empty())
            return error("usage: debug N");
        const auto n = wholeNumber(level, 0, 3);
        if (!n)
            return error("debug: not a level from 0 to 3: " + brief(level));
        if (refusedOnceLoaded("debug"))
            return;
        rt_.setGlobal("DEBUG", *n);
    } else if (command == "set") {
        const std::string name = word(words);
        if (name.empty())
            return error("usage: set NAME VALUE");
        // This form and `auction-data` must be handled before the value is read as a word, because
        // they keep the blanks of the rest of the line.
        if (name.rfind("zzstring:", 0) == 0)
            return report(setZZString(host_, name, restOf(words)));
        if (name == "auction-data")
            return setAuctionData(restOf(words));
        // One word is enough here: execute() has already refused a line with a second one.
        const std::string value = word(words);
        if (value.empty())
            return error("usage: set NAME VALUE");
        if (name == "platform")
            return setPlatform(value);
        setHostValue(name, value);
    } else if (command == "default") {
        const std::string key = word(words);
        if (key.empty())
            return error("usage: default KEY VALUE");
        engine_.userDefault().setStringForKey(key, restOf(words));
    } else if (command == "run") {
        runScene(words);
    } else if (command == "advance") {
        advance(words);
    } else if (command == "recv") {
        const std::string hex = word(words);
        if (hex.empty())
            return error("usage: recv HEX");
        // The text is decoded before prepare(), so a mistyped buffer does not load the layer and
        // `debug` or `set platform` can still follow.
        auto buffer = zz::ZZBuffer::fromHex(hex);
        if (!buffer)
            return error("recv: not hexadecimal: " + brief(hex));
        prepare("recv");
        callEntry("zuzuOnMessage", buffer);
    } else if (command == "root") {
        root(words);
    } else if (command == "resetup") {
        // Unlike `recv` or `root`, this never loads the layer; the global has to be there from an
        // earlier command.
        const rt::Value& entry = rt_.global("resetup");
        if (!entry.isFunction())
            return error("resetup: the layer has not run yet");
        entry.call();
    } else if (command == "touch") {
        report(touch(engine_.director(), words));
    } else if (command == "tap") {
        // The text is the rest of the line, so a label with blanks in it can be named without
        // quotes.
        report(tap(engine_.director(), restOf(words)));
    } else if (command == "type") {
        report(type(engine_.director(), words));
    } else if (command == "key") {
        const std::string name = word(words);
        if (name.empty())
            return error("usage: key NAME");
        report(key(engine_.director(), name));
    } else if (command == "open") {
        openPage(words);
    } else if (command == "samples") {
        if (refusedOnceLoaded("samples"))
            return;
        layer::addSampleRows(rt_.catalogue());
    } else if (command == "raise") {
        raise(words);
    } else if (command == "seed") {
        const std::string value = word(words);
        if (value.empty())
            return error("usage: seed N");
        const auto seed = wholeNumber(value, 0, std::numeric_limits<std::uint32_t>::max());
        if (!seed)
            return error("seed: not a whole number from 0 to 4294967295: " + brief(value));
        // The boot seeds the generator with the time; a seed must come after it.
        if (!rt_.hasGlobal("ZZFacade"))
            return error("seed must come after the first run");
        // The range check above makes this narrowing exact.
        rt_.seedRandom(static_cast<std::uint32_t>(*seed));
    } else if (command == "dump") {
        auto scene = engine_.director().getRunningScene();
        out_ << (scene ? scene->dump() : std::string("(no running scene)\n"));
    } else if (command == "help") {
        out_ << commandSummary();
    } else {
        error("unknown command: " + brief(command));
    }
}

void Simulator::openPage(std::istream& words)
{
    const std::string name = word(words);
    if (name.empty())
        return error("usage: open PAGE");
    // The lot pages ask a proxy for their data, so the layer's proxy manager must exist before any
    // builder runs.
    if (!rt_.global("ProxyMgr").isObject())
        return error("open: the layer has not run yet");
    auto scene = engine_.director().getRunningScene();
    if (!scene)
        return error("open: there is no running scene");
    // Qualified because the plain name would find this member function instead of the free one.
    OpenedPage page = hallsim::openPage(rt_, name);
    if (!page.node)
        return error(page.error);
    // The page is added beside what the scene already holds: opening a second page does not remove
    // the first.
    scene->addChild(page.node);
}

void Simulator::runScene(std::istream& words)
{
    const std::string scene = word(words);
    if (scene.empty())
        return error("usage: run SCENE [PARA]");
    const auto type = wholeNumber(scene, kIntMin, kIntMax);
    if (!type)
        return error("run: not a scene type: " + brief(scene));
    const std::string para = word(words);
    prepare("run");
    // A fresh table for each run, so the luaModePara of an earlier `run` does not linger when PARA
    // is left out.
    auto env = rt::Table::make();
    env->set("ZZENV_FIRSTRUNNING", *type);
    if (!para.empty())
        env->set("luaModePara", para);
    // The environment is published before main starts, so that the layer finds this run's values.
    rt_.setGlobal("zz_SysEnv", env);
    layer::main(rt_);
}

// Each argument is a whole number, a decimal number or a text.
void Simulator::raise(std::istream& words)
{
    const std::string event = word(words);
    if (event.empty())
        return error("usage: raise EVENT [ARG...]");
    rt::ValueList args;
    for (std::string arg = word(words); !arg.empty(); arg = word(words)) {
        // The order of the tests decides the type: 5 becomes an integer, 2.5 a decimal and abc a
        // text. 99999999999999999999 is too big for 64 bits and for the decimal limit, so the
        // third test refuses it rather than let it pass as a text.
        if (const auto whole
            = wholeNumber(arg, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()))
            args.emplace_back(*whole);
        else if (const auto decimal = decimalNumber(arg, -kMaxDecimalArgument, kMaxDecimalArgument))
            args.emplace_back(*decimal);
        else if (decimalNumber(arg, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()))
            return error("raise: not a number from -1e15 to 1e15: " + brief(arg));
        else
            args.emplace_back(arg);
    }
    // loadedBy_ would not do as the test, since `advance`, `recv` and `root` fill it without
    // running main.
    if (!rt_.hasGlobal("ZZFacade"))
        return error("raise: the layer has not run yet");
    layer::facade(rt_)->dispatchCustomEvent(event, std::move(args));
}

void Simulator::advance(std::istream& words)
{
    const std::string time = word(words);
    if (time.empty())
        return error("usage: advance SECONDS");
    const auto seconds = decimalNumber(time, 0, maxAdvance_);
    if (!seconds)
        return error("advance: not a time from 0 to " + std::to_string(static_cast<long>(maxAdvance_))
                     + " seconds: " + brief(time));
    constexpr float kFrame = 1.0f / 60.0f;
    // Even "advance 0", which runs no frame, loads the layer and so closes the time for `debug`
    // and `samples`.
    prepare("advance");
    // Rounded to the nearest frame: 0.03 s gives 1.8 and runs 2 frames, 0.005 s gives 0.3 and runs
    // none. The remainder is not carried to the next `advance`.
    const auto frames = static_cast<long>(*seconds * 60.0 + 0.5);
    // Each frame is told the same 1/60 s, however long it really takes.
    for (long i = 0; i < frames; ++i)
        engine_.director().mainLoop(kFrame);
}

// FILE is the rest of the line, blanks and all.
void Simulator::setAuctionData(const std::string& file)
{
    if (file.empty())
        return error("usage: set auction-data FILE");
    // Made absolute against the working directory of this moment; whether the file exists is not
    // checked here.
    host_.auctionDataPath = std::filesystem::absolute(file).string();
}

// The engine's target platform; the layer reads it when it first runs.
void Simulator::setPlatform(const std::string& value)
{
    if (refusedOnceLoaded("set platform"))
        return;
    auto platform = engine::targetPlatformFromName(value);
    if (!platform)
        return error("set: unknown platform: " + brief(value) + " (android, iphone, ipad, mac, linux)");
    engine_.setTargetPlatform(*platform);
}

void Simulator::setHostValue(const std::string& name, const std::string& value)
{
    auto& bridge = host_.dataBridge();
    // Maps a name to the bridge member it sets, so another whole-number value needs only a row.
    // These names are looked up first, then `phone`, `clock` and the "str:" prefix.
    static const std::map<std::string, std::int64_t zz::LuaDataBridge::*> numbers{
        {"user-id", &zz::LuaDataBridge::userId},
        {"game-id", &zz::LuaDataBridge::gameId},
        {"hall-id", &zz::LuaDataBridge::gameHallId},
        {"sp", &zz::LuaDataBridge::sp},
    };
    if (auto it = numbers.find(name); it != numbers.end()) {
        const auto number
            = wholeNumber(value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
        if (!number)
            return error("set: not a whole number: " + brief(value));
        bridge.*(it->second) = *number;
    } else if (name == "phone") {
        bridge.phoneNum = value;
    } else if (name == "clock") {
        const auto seconds = wholeNumber(value, 0, kLastClockSecond);
        if (!seconds)
            return error("set: not a clock time from 0 to " + std::to_string(kLastClockSecond) + ": " + brief(value));
        engine_.director().getClock().set(*seconds);
    } else if (name.rfind("str:", 0) == 0) {
        // "set str:lang en" stores "en" under "lang"; setting the same key again replaces the
        // text.
        bridge.strValues[name.substr(4)] = value;
    } else {
        error("set: unknown host value: " + brief(name));
    }
}

void Simulator::root(std::istream& words)
{
    // A braced list is evaluated from left to right, so the four words land in the order of the
    // line. Once one is missing the later ones are empty too, and testing the last is enough.
    const std::string fields[4] = {word(words), word(words), word(words), word(words)};
    if (fields[3].empty())
        return error("usage: root ID USERID RESULT REASONTYPE [REASON]");
    // Read as hexadecimal and limited to the three bytes written below.
    const auto msgId = wholeNumber(fields[0], 0, 0xffffff, 16);
    if (!msgId)
        return error("root: not a message id: " + brief(fields[0]));
    // An int, a char and a short on the wire.
    const auto userId = wholeNumber(fields[1], kIntMin, kIntMax);
    if (!userId)
        return error("root: not a user id (an int): " + brief(fields[1]));
    // Takes the byte in signed or unsigned form: -1 and 255 have the same low eight bits. The
    // reason type below does likewise with sixteen.
    const auto result = wholeNumber(fields[2], -128, 255);
    if (!result)
        return error("root: not a result (-128 to 255): " + brief(fields[2]));
    const auto reasonType = wholeNumber(fields[3], -32768, 65535);
    if (!reasonType)
        return error("root: not a reason type (-32768 to 65535): " + brief(fields[3]));
    auto buffer = zz::ZZBuffer::create();
    // The id goes highest byte first: 0x012345 passes 0x01, 0x0123 and 0x012345, whose low bytes
    // are 01, 23 and 45.
    buffer->writeChar(static_cast<int>(*msgId >> 16));
    buffer->writeChar(static_cast<int>(*msgId >> 8));
    buffer->writeChar(static_cast<int>(*msgId));
    buffer->writeInt(static_cast<std::int32_t>(*userId));
    buffer->writeChar(static_cast<int>(*result));
    // The reason comes last on the command line but stands before the reason type in the message.
    // Without a REASON an empty string is still written, so the fields after it keep their place.
    buffer->writeLengthAndString(restOf(words));
    buffer->writeShort(static_cast<int>(*reasonType));
    prepare("root");
    callEntry("zuzuOnRootMessage", buffer);
}

void Simulator::callEntry(const char* name, const zz::ZZBufferPtr& buffer)
{
    // Looked up at each call, so an entry that the layer has replaced since the last message is
    // the one that gets the buffer.
    const rt::Value& entry = rt_.global(name);
    if (!entry.isFunction())
        return error(std::string(name) + ": the layer has not published it");
    entry.call({rt::Value(buffer)});
}

}  // namespace hallsim
