// A request out through writer, buffer and bridge, and answers in through the
// host's entry points to a proxy's callback.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchRuntime.h"
#include "packages/framebase/NetWorkBridge.h"
#include "packages/framebase/ZZNetAdapter.h"

namespace {

constexpr std::int32_t kExchange = 0x110905;
constexpr std::int32_t kList = 0x110902;

struct BridgeEnv : bench_support::BenchRuntime {
    BridgeEnv()
    {
        rt.require("packages.framebase.NetWorkBridge");
        bridge = layer::netWorkBridge(rt);
        adapter = layer::netAdapter(rt);
    }
    std::shared_ptr<layer::NetWorkBridge> bridge;
    std::shared_ptr<layer::ZZNetAdapter> adapter;
    rt::ObjectPtr owner = std::make_shared<rt::Object>();
};

// The exchange request: 3 id bytes, the request type, an int and five strings.
zz::ZZBufferPtr writeExchange(const rt::ValueList& params)
{
    if (params.size() != 10)
        return nullptr;
    auto buffer = zz::ZZBuffer::create();
    for (std::size_t i = 0; i < 4; ++i)
        buffer->writeChar(static_cast<int>(*params[i].integer()));
    buffer->writeInt(static_cast<std::int32_t>(*params[4].integer()));
    for (std::size_t i = 5; i < 10; ++i)
        buffer->writeLengthAndString(*params[i].text());
    return buffer;
}

void BM_SendExchangeRequest(benchmark::State& state)
{
    BridgeEnv env;
    env.bridge->setMsgWriterReflex(kExchange, writeExchange, env.owner);
    const rt::ValueList body{17, 9, 5, 99, 40001, "A1B2C3", "张三", "13800138000", "某市某路1号", "话费10元"};
    for (auto _ : state) {
        env.bridge->send(kExchange, body, env.owner);
        env.host.callLog().clear();
    }
}
BENCHMARK(BM_SendExchangeRequest);

void BM_ReceiveAnswer(benchmark::State& state)
{
    BridgeEnv env;
    env.bridge->setMsgReadReflex(
        kList,
        [](std::int32_t, zz::ZZBuffer& body) {
            auto record = rt::Table::make();
            record->set("result", body.readChar());
            record->set("count", body.readShort());
            record->set("name", body.readLengthAndString());
            record->set("value", body.readInt());
            return rt::Value(std::move(record));
        },
        env.owner);
    std::int64_t heard = 0;
    env.adapter->registerMsgId(
        kList, [&heard](std::int32_t, const rt::Value& record) { heard += *record.table()->get("value").integer(); },
        "bench", env.owner);

    auto message = zz::ZZBuffer::create();
    for (int byte : {0x11, 0x09, 0x02})
        message->writeChar(byte);
    message->writeChar(0);
    message->writeShort(1);
    message->writeLengthAndString("话费10元");
    message->writeInt(7);
    message->markReaderIndex();
    for (auto _ : state) {
        message->resetReaderIndex();
        layer::zuzuOnMessage(env.rt, *message);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ReceiveAnswer);

void BM_ReceiveCommonResult(benchmark::State& state)
{
    BridgeEnv env;
    std::int64_t heard = 0;
    env.adapter->registerRootMsgId(
        kExchange,
        [&heard](std::int32_t, const rt::Value& record) {
            heard += *record.table()->get(layer::NetWorkBridge::kReasonType).integer();
        },
        "bench", env.owner);

    auto message = zz::ZZBuffer::create();
    for (int byte : {0x11, 0x09, 0x05})
        message->writeChar(byte);
    message->writeInt(1234);
    message->writeChar(1);
    message->writeLengthAndString("兑换成功");
    message->writeShort(0);
    message->markReaderIndex();
    for (auto _ : state) {
        message->resetReaderIndex();
        layer::zuzuOnRootMessage(env.rt, *message);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ReceiveCommonResult);

}  // namespace
