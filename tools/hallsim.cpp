// hallsim: plays the host. Reads commands, one a line, from the script named as
// its argument or from standard input, and prints what the layer prints and
// every call the layer makes on the host.

#include <charconv>
#include <chrono>
#include <optional>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "catalogue.h"
#include "engine/Engine.h"
#include "host/Host.h"
#include "main.h"
#include "runtime/Runtime.h"
#include "tools/SimInput.h"

namespace {

namespace fs = std::filesystem;

class Simulator {
public:
    explicit Simulator(const fs::path& writableDir)
        : engine_({writableDir, LAYER_RES_DIR, {1280, 720}}), rt_(engine_, host_, layer::catalogue())
    {
        host_.attach(engine_);
        host_.callLog().setObserver([](std::string_view line) { std::cout << "host: " << line << std::endl; });
        auto hall = engine::Scene::create();
        hall->setName("HallScene");
        engine_.director().runWithScene(hall);
    }

    // Runs one line; false on `quit`.
    bool execute(const std::string& rawLine)
    {
        std::string line = withoutComment(rawLine);
        std::istringstream words(line);
        std::string command;
        if (!(words >> command))
            return true;
        if (command == "quit")
            return false;
        try {
            run(command, words);
        } catch (const std::exception& error) {
            std::cout << "host: error " << error.what() << std::endl;
        }
        return true;
    }

private:
    // "#" at the start of the line or after a blank starts a comment.
    static std::string withoutComment(const std::string& line)
    {
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
                return line.substr(0, i);
        return line;
    }

    void error(const std::string& text) { std::cout << "hallsim: " << text << std::endl; }

    // The host loads the configuration and the framework base before it first runs the layer.
    void prepare()
    {
        if (prepared_)
            return;
        prepared_ = true;
        layer::loadFrameworkBase(rt_);
    }

    void run(const std::string& command, std::istringstream& words)
    {
        if (command == "debug") {
            long level = 0;
            if (!(words >> level))
                return error("usage: debug N");
            if (prepared_)
                return error("debug must come before the first run");
            rt_.setGlobal("DEBUG", level);
        } else if (command == "set") {
            std::string name;
            std::string value;
            if (!(words >> name))
                return error("usage: set NAME VALUE");
            if (name.rfind("zzstring:", 0) == 0)
                return report(hallsim::setZZString(host_, name, restOf(words)));
            if (!(words >> value))
                return error("usage: set NAME VALUE");
            if (name == "platform")
                return setPlatform(value);
            setHostValue(name, value);
        } else if (command == "default") {
            std::string key;
            if (!(words >> key))
                return error("usage: default KEY VALUE");
            engine_.userDefault().setStringForKey(key, restOf(words));
        } else if (command == "run") {
            long scene = 0;
            if (!(words >> scene))
                return error("usage: run SCENE [PARA]");
            std::string para;
            words >> para;
            prepare();
            auto env = rt::Table::make();
            env->set("ZZENV_FIRSTRUNNING", scene);
            if (!para.empty())
                env->set("luaModePara", para);
            rt_.setGlobal("zz_SysEnv", env);
            layer::main(rt_);
        } else if (command == "advance") {
            double seconds = 0;
            if (!(words >> seconds) || seconds < 0)
                return error("usage: advance SECONDS");
            prepare();
            constexpr float kFrame = 1.0f / 60.0f;
            auto frames = static_cast<long>(seconds * 60.0 + 0.5);
            for (long i = 0; i < frames; ++i)
                engine_.director().mainLoop(kFrame);
        } else if (command == "recv") {
            std::string hex;
            if (!(words >> hex))
                return error("usage: recv HEX");
            auto buffer = zz::ZZBuffer::fromHex(hex);
            if (!buffer)
                return error("recv: not hexadecimal: " + hex);
            callEntry("zuzuOnMessage", buffer);
        } else if (command == "root") {
            root(words);
        } else if (command == "resetup") {
            prepare();
            const rt::Value& entry = rt_.global("resetup");
            if (!entry.isFunction())
                return error("resetup: the layer has not run yet");
            entry.call();
        } else if (command == "tap") {
            report(hallsim::tap(engine_.director(), restOf(words)));
        } else if (command == "type") {
            report(hallsim::type(engine_.director(), words));
        } else if (command == "key") {
            std::string name;
            if (!(words >> name))
                return error("usage: key NAME");
            report(hallsim::key(engine_.director(), name));
        } else if (command == "dump") {
            auto scene = engine_.director().getRunningScene();
            std::cout << (scene ? scene->dump() : std::string("(no running scene)\n")) << std::flush;
        } else {
            error("unknown command: " + command);
        }
    }

    static std::string restOf(std::istringstream& words) { return hallsim::restOf(words); }

    // Prints an error line unless `text` is empty.
    void report(const std::string& text)
    {
        if (!text.empty())
            error(text);
    }

    // The whole text as a number in `base`, or nothing.
    static std::optional<std::int64_t> parseNumber(const std::string& text, int base)
    {
        std::int64_t number = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number, base);
        if (ec != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return number;
    }

    // The engine's target platform; the layer reads it when it first runs.
    void setPlatform(const std::string& value)
    {
        if (prepared_)
            return error("set platform must come before the first run");
        auto platform = engine::targetPlatformFromName(value);
        if (!platform)
            return error("set: unknown platform: " + value + " (android, iphone, ipad, mac, linux)");
        engine_.setTargetPlatform(*platform);
    }

    void setHostValue(const std::string& name, const std::string& value)
    {
        auto& bridge = host_.dataBridge();
        static const std::map<std::string, std::int64_t zz::LuaDataBridge::*> numbers{
            {"user-id", &zz::LuaDataBridge::userId},
            {"game-id", &zz::LuaDataBridge::gameId},
            {"hall-id", &zz::LuaDataBridge::gameHallId},
            {"sp", &zz::LuaDataBridge::sp},
        };
        if (auto it = numbers.find(name); it != numbers.end()) {
            auto number = parseNumber(value, 10);
            if (!number)
                return error("set: not a whole number: " + value);
            bridge.*(it->second) = *number;
        } else if (name == "phone")
            bridge.phoneNum = value;
        else if (name == "auction-data")
            host_.auctionDataPath = fs::absolute(value).string();
        else if (name == "clock") {
            auto seconds = parseNumber(value, 10);
            if (!seconds)
                return error("set: not a whole number: " + value);
            engine_.director().getClock().set(*seconds);
        }
        else if (name.rfind("str:", 0) == 0)
            bridge.strValues[name.substr(4)] = value;
        else
            error("set: unknown host value: " + name);
    }

    void root(std::istringstream& words)
    {
        std::string id;
        long long userId = 0;
        int result = 0;
        int reasonType = 0;
        if (!(words >> id >> userId >> result >> reasonType))
            return error("usage: root ID USERID RESULT REASONTYPE [REASON]");
        auto parsed = parseNumber(id, 16);
        if (!parsed || *parsed < 0 || *parsed > 0xffffff)
            return error("root: not a message id: " + id);
        const std::int64_t msgId = *parsed;
        auto buffer = zz::ZZBuffer::create();
        buffer->writeChar(static_cast<int>(msgId >> 16));
        buffer->writeChar(static_cast<int>(msgId >> 8));
        buffer->writeChar(static_cast<int>(msgId));
        buffer->writeInt(static_cast<std::int32_t>(userId));
        buffer->writeChar(result);
        buffer->writeLengthAndString(restOf(words));
        buffer->writeShort(reasonType);
        callEntry("zuzuOnRootMessage", buffer);
    }

    void callEntry(const char* name, const zz::ZZBufferPtr& buffer)
    {
        prepare();
        const rt::Value& entry = rt_.global(name);
        if (!entry.isFunction())
            return error(std::string(name) + ": the layer has not published it");
        entry.call({rt::Value(buffer)});
    }

    engine::Engine engine_;
    zz::Host host_;
    rt::Runtime rt_;
    bool prepared_ = false;
};

fs::path freshWritableDir()
{
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return fs::temp_directory_path() / ("hallsim-" + std::to_string(stamp));
}

}  // namespace

int main(int argc, char** argv)
{
    std::ifstream file;
    std::istream* in = &std::cin;
    if (argc > 1) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "hallsim: cannot open " << argv[1] << "\n";
            return 2;
        }
        in = &file;
    }
    fs::path writable = freshWritableDir();
    {
        Simulator sim(writable);
        std::string line;
        while (std::getline(*in, line))
            if (!sim.execute(line))
                break;
    }
    std::error_code ignored;
    fs::remove_all(writable, ignored);
    return 0;
}
