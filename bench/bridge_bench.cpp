// A request out through writer, buffer and bridge, and answers in through the
// host's entry points to a proxy's callback.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "BenchRuntime.h"
#include "packages/framebase/NetWorkBridge.h"
#include "packages/framebase/ZZNetAdapter.h"

namespace {

// Message ids take three bytes on the wire, high byte first: 0x11, 0x09, 0x05 is kExchange. The
// requests below spell the same bytes as 17, 9, 5.
constexpr std::int32_t kExchange = 0x110905;
constexpr std::int32_t kList = 0x110902;

// The base is constructed first, so rt is ready when the body loads the bridge module and fetches
// the two objects. The owner accompanies each registration and lives as long as the environment.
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

// Plain C++ for the same bytes: big-endian writes into a byte vector, and
// bounded reads from one.
void putShort(std::vector<std::uint8_t>& out, int value)
{
    // Only the low 16 bits are written: 300 becomes 0x01, 0x2C.
    out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

void putInt(std::vector<std::uint8_t>& out, std::int32_t value)
{
    // Shifting the unsigned form keeps the sign out of it. 1234 is written as 0x00, 0x00, 0x04,
    // 0xD2.
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(u >> shift & 0xFF));
}

void putText(std::vector<std::uint8_t>& out, const std::string& text)
{
    // The length is in bytes, not characters: "张三" is six bytes in UTF-8. It has 16 bits, so a
    // text must stay below 65,536 bytes.
    putShort(out, static_cast<int>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// A cursor over bytes it does not own; the message must outlive the reader. Every read goes
// through take, which holds the one bounds check.
struct PlainReader {
    const std::uint8_t* at;
    std::size_t left;

    const std::uint8_t* take(std::size_t n)
    {
        // Checked before the cursor moves, so a failed read leaves the reader where it was.
        if (left < n)
            throw std::out_of_range("short message");
        const std::uint8_t* p = at;
        at += n;
        left -= n;
        return p;
    }
    std::int8_t byte() { return static_cast<std::int8_t>(*take(1)); }
    std::int16_t shortInt()
    {
        const std::uint8_t* p = take(2);
        // Joined as unsigned and only then made signed: 0xFF, 0xFE reads as -2.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] << 8 | p[1]));
    }
    std::int32_t integer()
    {
        const std::uint8_t* p = take(4);
        // Each byte is widened to 32 unsigned bits first; a top byte of 0x80 or more would not fit
        // a signed int after the shift by 24.
        return static_cast<std::int32_t>(std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16
                                         | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]});
    }
    std::int32_t id()
    {
        const std::uint8_t* p = take(3);
        return p[0] << 16 | p[1] << 8 | p[2];
    }
    std::string text()
    {
        // Undoes the sign that shortInt gives: a length of 40,000 comes back as -25,536 and must
        // turn into 40,000 again before it widens to size_t.
        const auto n = static_cast<std::size_t>(static_cast<std::uint16_t>(shortInt()));
        const std::uint8_t* p = take(n);
        return std::string(reinterpret_cast<const char*>(p), n);
    }
};

// The exchange request: 3 id bytes, the request type, an int and five strings.
zz::ZZBufferPtr writeExchange(const rt::ValueList& params)
{
    // The indexes below rely on exactly ten values: five integers, then five texts. Another count
    // yields no buffer.
    if (params.size() != 10)
        return nullptr;
    // Four single bytes and one int, then two length bytes and the text for each string. The
    // request sent below comes to 8 + 10 + 50 = 68 bytes, reserved in one go.
    std::size_t size = 4 + 4;
    for (std::size_t i = 5; i < 10; ++i)
        size += 2 + params[i].text()->size();
    auto buffer = zz::ZZBuffer::create();
    buffer->reserve(size);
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
    // The writer has to be registered under the id before the first send, which looks for it by
    // that id.
    env.bridge->setMsgWriterReflex(kExchange, writeExchange, env.owner);
    const rt::ValueList body{17, 9, 5, 99, 40001, "A1B2C3", "张三", "13800138000", "某市某路1号", "话费10元"};
    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state) {
        env.bridge->send(kExchange, body, env.owner);
        // Emptied on every pass so that the logged calls do not pile up with the iteration count.
        // Its time belongs to the result, as sent.clear() does in the plain version.
        env.host.callLog().clear();
    }
}
BENCHMARK(BM_SendExchangeRequest);

struct ExchangeRequest {
    std::array<std::uint8_t, 4> head;
    std::int32_t number;
    std::array<std::string, 5> texts;
};

void BM_SendExchangeRequest_Plain(benchmark::State& state)
{
    // The same values as in the bridge benchmark, already typed, so the plain loop has no dynamic
    // values to unpack.
    const ExchangeRequest request{{17, 9, 5, 99}, 40001, {"A1B2C3", "张三", "13800138000", "某市某路1号", "话费10元"}};
    std::vector<std::vector<std::uint8_t>> sent;  // what the host keeps
    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state) {
        std::size_t size = request.head.size() + 4;
        for (const std::string& text : request.texts)
            size += 2 + text.size();
        std::vector<std::uint8_t> bytes;
        bytes.reserve(size);
        bytes.insert(bytes.end(), request.head.begin(), request.head.end());
        putInt(bytes, request.number);
        for (const std::string& text : request.texts)
            putText(bytes, text);
        // Moved, so the bytes are not copied. The outer vector keeps its capacity through clear(),
        // and after the first pass only the reserve of the byte vector allocates.
        sent.push_back(std::move(bytes));
        // Makes the bytes count as used; otherwise the optimizer could drop the writes.
        benchmark::DoNotOptimize(sent.back().data());
        sent.clear();
    }
}
BENCHMARK(BM_SendExchangeRequest_Plain);

void BM_ReceiveAnswer(benchmark::State& state)
{
    BridgeEnv env;
    env.bridge->setMsgReadReflex(
        kList,
        [](std::int32_t, zz::ZZBuffer& body) {
            // The reads must follow the order in which the message below is written: byte, short,
            // text, int. The id is consumed before this function sees the body.
            auto record = rt::Table::make();
            record->set("result", body.readChar());
            record->set("count", body.readShort());
            record->set("name", body.readLengthAndString());
            record->set("value", body.readInt());
            return rt::Value(std::move(record));
        },
        env.owner);
    std::int64_t heard = 0;
    // Taking the value from the record makes the callback depend on the decoded content; every
    // message adds 7.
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
    // Marks the front of the message. Each pass returns to this point, so one buffer serves all
    // iterations and building it is not measured; without the reset the second pass would find
    // nothing left to read.
    message->markReaderIndex();
    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state) {
        message->resetReaderIndex();
        layer::zuzuOnMessage(env.rt, *message);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ReceiveAnswer);

struct Answer {
    std::int8_t result;
    std::int16_t count;
    std::string name;
    std::int32_t value;
};

void BM_ReceiveAnswer_Plain(benchmark::State& state)
{
    std::int64_t heard = 0;
    std::function<void(std::int32_t, const Answer&)> callback
        = [&heard](std::int32_t, const Answer& answer) { heard += answer.value; };
    benchmark::DoNotOptimize(callback);  // called as an unknown function
    std::vector<std::uint8_t> message{0x11, 0x09, 0x02, 0};
    putShort(message, 1);
    putText(message, "话费10元");
    putInt(message, 7);
    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state) {
        // A new cursor on every pass starts at the front again, the counterpart of resetting the
        // reader index.
        PlainReader in{message.data(), message.size()};
        const std::int32_t msgId = in.id();
        // Built inside the loop, so the cost of its string is part of each pass, as the record is
        // for the bridge.
        Answer answer;
        answer.result = in.byte();
        answer.count = in.shortInt();
        answer.name = in.text();
        answer.value = in.integer();
        callback(msgId, answer);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ReceiveAnswer_Plain);

void BM_ReceiveCommonResult(benchmark::State& state)
{
    BridgeEnv env;
    std::int64_t heard = 0;
    // Unlike BM_ReceiveAnswer this sets no reader for the body: the callback is registered for
    // root messages, and the message goes in through the root entry point.
    env.adapter->registerRootMsgId(
        kExchange,
        [&heard](std::int32_t, const rt::Value& record) {
            heard += *record.table()->get(layer::NetWorkBridge::kReasonType).integer();
        },
        "bench", env.owner);

    auto message = zz::ZZBuffer::create();
    for (int byte : {0x11, 0x09, 0x05})
        message->writeChar(byte);
    // The body in wire order: user id, result, reason text, reason type. The plain version builds
    // and reads the same layout.
    message->writeInt(1234);
    message->writeChar(1);
    message->writeLengthAndString("兑换成功");
    message->writeShort(0);
    message->markReaderIndex();
    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state) {
        message->resetReaderIndex();
        layer::zuzuOnRootMessage(env.rt, *message);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ReceiveCommonResult);

struct CommonResult {
    std::int32_t userId;
    std::int8_t result;
    std::string reason;
    std::int16_t reasonType;
};

// Measures the same decoding into a fixed struct, with a single std::function call in place of the
// registered callback.
void BM_ReceiveCommonResult_Plain(benchmark::State& state)
{
    std::int64_t heard = 0;
    std::function<void(std::int32_t, const CommonResult&)> callback
        = [&heard](std::int32_t, const CommonResult& record) { heard += record.reasonType; };
    benchmark::DoNotOptimize(callback);  // called as an unknown function
    std::vector<std::uint8_t> message{0x11, 0x09, 0x05};
    putInt(message, 1234);
    message.push_back(1);
    putText(message, "兑换成功");
    // The reason type is 0, so the sum stays 0; it only serves to make the callback read the
    // record.
    putShort(message, 0);
    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state) {
        PlainReader in{message.data(), message.size()};
        const std::int32_t msgId = in.id();
        CommonResult record;
        record.userId = in.integer();
        record.result = in.byte();
        record.reason = in.text();
        record.reasonType = in.shortInt();
        callback(msgId, record);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ReceiveCommonResult_Plain);

}  // namespace
