#!/usr/bin/env python3
"""Writes the fuzz targets' seed inputs under tests/fuzz/NAME/seeds/:
make_fuzz_corpus.py [ROOT]. Valid messages (those of the simulator's scripts
among them), their truncations, counts past the body; JSON documents; the
simulator's scripts. Run it again after changing it; the output is committed."""
import json
import pathlib
import shutil
import struct
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
OUT = ROOT / "tests" / "fuzz"


def char(v): return struct.pack(">b" if v < 0 else ">B", v)
def short(v): return struct.pack(">h" if v < 0 else ">H", v)
def int32(v): return struct.pack(">i", v)
def text(t): b = t.encode(); return short(len(b)) + b
def msg_id(i): return bytes([i >> 16 & 0xFF, i >> 8 & 0xFF, i & 0xFF])


# Reply bodies after the message id, with n items.
def list_body(n, count=None):
    body = int32(10086) + char(1) + int32(50) + short(n if count is None else count)
    for k in range(n):
        body += int32(3000 + k) + int32(42) + text(f"{10 * (k + 1)}元话费") + int32(99) + int32(20) + char(4) + text("2015-12-31")
    for k in range(n):
        body += int32(1443744000) + char(1)
    body += int32(7)
    for k in range(n):
        body += int32(20020102) + int32(20020103) + text("兑换券") + char(1) + int32(1) + int32(30)
    return body


def good_box_body(fid=20020103): return int32(7) + int32(fid) + int32(3)
def detail_body(): return int32(1001) + int32(42) + int32(10) + int32(20) + int32(99) + int32(5) + text("充值到手机") + text("2015-12-31")


def rule_desc_body(n, count=None):
    body = char(1) + text("免责声明") + short(n if count is None else count)
    for k in range(n):
        body += text(f"第{k + 1}条") + text("奖品以实物为准")
    return body


def my_reward_body(n, count=None):
    body = char(1) + int32(7) + short(n if count is None else count)
    for k in range(n):
        body += int32(500 + k) + int32(42) + text("保温杯") + text("2015-10-02 10:00") + text("已发货") + char(1) + char(3)
    for k in range(n):
        body += int32(10086) + text("玩家") + int32(30) + text("13912345678") + text("北京市海淀区1号")
    for k in range(n):
        body += int32(20020103) + text("兑换券")
    return body


def my_detail_body(n, count=None):
    body = short(n if count is None else count)
    for k in range(n):
        body += int32(70 + k) + text("李雷") + text("13912345678") + text("北京市海淀区1号") + char(1 if k == 0 else 0)
    return body


def net_test_ret_body(n, count=None):
    body = int32(1001) + text("100") + int32(2) + text("hello") + short(n if count is None else count)
    for k in range(n):
        body += text("金币") + int32(7 + k) + int32(3) + text("个") + int32(70) + short(1)
    return body


def net_test_msg2_body(): return int32(1001) + text("1990-01-01") + int32(21) + text("上海") + int32(3) + text("13900000000")


def root_message(i, user, result, reason, reason_type):
    return msg_id(i) + int32(user) + char(result) + text(reason) + short(reason_type)


def truncations(data, points=10):
    """Prefixes of `data` at up to `points` lengths spread over it."""
    lengths = sorted({len(data) * k // points for k in range(points)})
    return {f"cut{n:04d}": data[:n] for n in lengths}


def reader_seeds(make, counted=True):
    seeds = {}
    if counted:
        for n in (0, 1, 2):
            seeds[f"items{n}"] = make(n)
        seeds.update(truncations(make(2)))
        seeds["count-past-body"] = make(1, count=1000)
        seeds["count-max"] = make(1, count=32767)
        seeds["count-negative"] = make(0, count=-1)
        seeds["trailing"] = make(1) + b"\x00\x01\x02"
    else:
        seeds["valid"] = make()
        seeds.update(truncations(make()))
        seeds["trailing"] = make() + b"\xff"
    return seeds


def write(name, seeds):
    folder = OUT / name / "seeds"
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    for key, data in sorted(seeds.items()):
        (folder / key).write_bytes(data if isinstance(data, bytes) else data.encode())


READERS = {
    "buildinex_list_recv": (list_body, True),
    "buildinex_good_box_recv": (good_box_body, False),
    "buildinex_detail_recv": (detail_body, False),
    "buildinex_oper_recv": (detail_body, False),
    "buildinex_rule_desc_recv": (rule_desc_body, True),
    "buildinex_my_reward_recv": (my_reward_body, True),
    "buildinex_my_detail_recv": (my_detail_body, True),
    "nettest_ret_recv": (net_test_ret_body, True),
    "nettest_msg2_recv": (net_test_msg2_body, False),
}


def markup_seeds():
    return {
        "notice": "<font color='fff052' align='center'>Notice</font><br/>text &amp; more",
        "nested": "<FONT color=\"ff0000\"><font align='right'>a</font>b</FONT><br>",
        "unclosed": "<font color='12345'>x",
        "deep": "<font>" * 20 + "x" + "</font>" * 20,
    }


def decoder_seeds():
    return {
        "object": '{"a": [1, 2.5, "x", null, true], "b": {"c": {}}}',
        "deep": "[" * 70 + "]" * 70,
        "malformed": '{"a": ',
        "huge-number": "[1e400, -0.0, 12345678901234567890]",
    }

REPLIES = {0x110902: list_body(2), 0x110805: good_box_body(), 0x110904: detail_body(), 0x110905: detail_body(),
           0x110903: rule_desc_body(2), 0x110908: my_reward_body(2), 0x110906: my_detail_body(2)}

# The exchange request that the exchange script sends, as the host logged it.
EXCHANGE_SEND = bytes.fromhex("11090563000003e9000000000000000a0000000b3133393132333435363738000000053130e58583")


def message_seeds():
    seeds = {}
    for i, body in REPLIES.items():
        whole = msg_id(i) + body
        seeds[f"{i:06x}"] = whole
        for key, cut in truncations(whole, 6).items():
            seeds[f"{i:06x}-{key}"] = cut
    seeds["110902-count-past-body"] = msg_id(0x110902) + list_body(1, count=1000)
    seeds["110906-count-past-body"] = msg_id(0x110906) + my_detail_body(1, count=300)
    seeds["110805-phone-voucher"] = msg_id(0x110805) + good_box_body(20020102)
    seeds["110907-no-reader"] = msg_id(0x110907) + b"\x00"
    seeds["unknown-id"] = msg_id(0x123456) + b"\x01\x02"
    seeds["script-recv-1109"] = bytes.fromhex("1109")
    seeds["script-send-110905"] = EXCHANGE_SEND
    seeds["empty"] = b""
    return seeds


def root_seeds():
    seeds = {
        "script-failed": root_message(0x110905, 10086, 0, "failed", -1),
        "script-ok": root_message(0x110905, 10086, 0, "ok", 0),
        "address-ok": root_message(0x110907, 10086, 1, "", 0),
        "unknown-id": root_message(0x1109FF, 1, 0, "x", 5),
        "reason-long": root_message(0x110905, 1, 1, "原因" * 400, 3),
        "reason-length-past-body": msg_id(0x110905) + int32(1) + char(0) + short(500) + b"ab",
        "script-recv-1109": bytes.fromhex("1109"),
    }
    for key, cut in truncations(root_message(0x110905, 10086, 0, "兑换失败", 2)).items():
        seeds[key] = cut
    return seeds


def buffer_seeds():
    # One byte k, k operation bytes, then the buffer (see fuzz/targets/zzbuffer.cpp).
    def program(ops, data): return bytes([len(ops)]) + bytes(ops) + data
    return {
        "each-read": program([0, 1, 2, 3, 4, 5 + 8 * 3], char(-1) + short(-2) + int32(-3) + text("元") + msg_id(0x110905) + b"abc"),
        "mark-reset": program([6, 2, 7, 2, 3], int32(7) + text("ok")),
        "past-the-end": program([2, 2, 3, 0], int32(1) + b"\x00"),
        "string-past-body": program([3], short(40) + b"short"),
        "exchange-send": program([4, 0, 2, 2, 2, 3, 3, 3, 3], EXCHANGE_SEND),
        "hex-text": b"110905ab",
        "hex-odd": b"11090",
    }


def json_seeds():
    prize = {
        "exchange-script": '{"ExchID":1001,"Name":"10元","ObjectType":4,"Count":10,"EquipID":42}',
        "goods": '{"ExchID":2002,"Name":"保温杯","ObjectType":3,"Count":2}',
        "type-text": '{"ExchID":1,"Name":"a","ObjectType":"4","Count":1}',
        "floats": '{"ExchID":1001.0,"Count":5e0,"ObjectType":4.0}',
        "nulls": '{"ExchID":null,"Name":null,"ObjectType":null,"Count":null}',
        "wrong-types": '{"ExchID":"1001","Name":7,"ObjectType":[4],"Count":2147483648}',
        "not-object": '[1,2,3]',
        "blank": '  \n',
        "malformed": '{"ExchID":1001,',
        "empty-object": '{}',
    }
    demo = (ROOT / "res" / "Auction" / "auction_data.json").read_text()
    auction = {
        "demo-document": demo,
        "empty-object": "{}",
        "lists-empty": json.dumps({"getInfoList": {"looptabInfo": []}, "getMyItemList": {"looptabInfo": []},
                                   "getOfferList": {"looptabOffer": [], "lastUserID": 1001},
                                   "getChatList": {"looptabChat": []}}),
        "wrong-types": json.dumps({"getInfoList": {"looptabInfo": [{"Name": 5}, 3, {"endTick": "soon"}, {"Name": "ok"}]},
                                   "getOfferList": {"looptabOffer": {"a": 1}, "lastUserID": 1.5},
                                   "getChatList": [], "getMyItemList": {}}),
        "nested": '{"getChatList":{"looptabChat":[' + "[" * 70 + "]" * 70 + "]}}",
        "malformed": '{"getInfoList":{"looptabInfo":[{"Name":"x"',
        "not-object": '"text"',
    }
    return prize, auction


def script_seeds():
    seeds = {}
    for path in sorted((ROOT / "tests" / "tools").glob("*.hallsim")) + sorted((ROOT / "tools" / "scripts").glob("*.hallsim")):
        seeds[f"{path.parent.name}-{path.stem}"] = path.read_text()
    seeds["auction"] = "set user-id 1001\nset clock 1443744000\nrun 4\ndump\nadvance 1\ndump\nresetup\nrun 4\n"
    seeds["numbers"] = "run 11.9\nadvance 0x10\nadvance 1e300\nroot 110905 4294967296 99999 0\ntype 1.5 x\nrecv zz\ntouch 1281 5\ntouch 5 1e9\n"
    seeds["touches"] = "set user-id 1001\nrun 4\ntouch 300 60\ntap #btnCloseChat\ntap #btnBid\ntap 我的叫价\ntap #btnOk\nopen auction-lots extra\ndump all\n"
    return seeds


def main():
    for name, (make, counted) in READERS.items():
        write(name, reader_seeds(make, counted))
    write("zuzu_on_message", message_seeds())
    write("zuzu_on_root_message", root_seeds())
    write("zzbuffer", buffer_seeds())
    prize, auction = json_seeds()
    write("prize_record", prize)
    write("auction_document", auction)
    write("hallsim_commands", script_seeds())
    write("rich_markup", markup_seeds())
    write("json_decorator", decoder_seeds())


if __name__ == "__main__":
    main()
