#pragma once
// The shared layer fixture with log settings of the test's own (log file
// "test.log" in the writable directory) and DEBUG 2.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "layer/config.h"
#include "support/LayerTest.h"

namespace layer::testing {

class FrameBaseTest : public testing_support::LayerTest {
protected:
    FrameBaseTest()
    {
        config->logfileName = "test.log";
        rt.setGlobal("_logConfigParam", config);
        setDebug(2);
    }

    void setDebug(int level) { rt.setGlobal("DEBUG", level); }
    std::filesystem::path logPath() const
    {
        return std::filesystem::path(rt.engine().fileUtils().getWritablePath()) / config->logfileName;
    }
    bool logExists() const { return std::filesystem::exists(logPath()); }
    std::string logText() const
    {
        std::ifstream in(logPath(), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    void writeLog(const std::string& text) const { std::ofstream(logPath(), std::ios::binary) << text; }

    std::shared_ptr<LogConfigParam> config = std::make_shared<LogConfigParam>();
};

}  // namespace layer::testing
