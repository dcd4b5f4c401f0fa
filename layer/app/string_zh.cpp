/*
 * Builds the Chinese texts as a two-level runtime table from one flat constant array. Each row
 * carries its module, its key and its text; stringTableZh walks the rows and makes a module's
 * inner table when it meets the module's first row. loadStringZh needs nothing from the runtime
 * and hands on what stringTableZh builds, so two loads give two separate tables, and a change to
 * one does not reach the other.
 */
#include "app/string_zh.h"

#include <string_view>

namespace layer {
namespace {

// One row of the flat list. The views point at string literals, which live as long as the program,
// so a row owns nothing.
struct Entry {
    std::string_view module;
    std::string_view key;
    std::string_view text;
};

// Texts with printf conversions are bound to the arguments formatted into them: %.2f takes a
// double (3.5 gives 3.50元), %d an int. A changed wording must keep the number, kind and order of
// its conversions. A limit named in a text, such as the 50 of ac_bid_toast2, is wording alone and
// is not enforced here.
constexpr Entry kEntries[] = {
    // str_common
    {"str_common", "comm_appname", "zi"},
    {"str_common", "comm_format1", "%.2f元"},
    {"str_common", "comm_format2", "%d.xx元"},
    {"str_common", "comm_format3", "%d元"},
    {"str_common", "comm_sure", "确定"},
    {"str_common", "gold", "金币"},
    {"str_common", "wan", "万"},
    {"str_common", "yi", "亿"},
    {"str_common", "yuan", "元"},
    {"str_common", "prop_remeber_poker", "记牌器"},
    {"str_common", "prop_money", "撒钱"},
    {"str_common", "prop_flower", "玫瑰花"},
    {"str_common", "prop_clean", "负分清零"},
    {"str_common", "prop_stone", "板砖"},
    {"str_common", "prop_shoe", "拖鞋"},
    {"str_common", "prop_beans", "啾豆"},
    {"str_common", "prop_bluecard", "蓝卡"},
    {"str_common", "prop_redcard", "红卡"},
    {"str_common", "prop_mooncake", "五仁"},
    {"str_common", "prop_actTelephone", "实物"},
    {"str_common", "prop_guessTicket", "猜猜券"},
    {"str_common", "comm_submit", "提交"},
    {"str_common", "comm_tel_err_tip1", "请输入正确的手机号码"},
    {"str_common", "comm_tel_err_tip2", "您输入的确认手机号码有误，请重新输入。"},
    {"str_common", "comm_tel_err_tip3", "请填写完整信息后再提交"},
    {"str_common", "comm_reward_failed", "领取失败"},
    {"str_common", "comm_reward_result", "结果"},
    {"str_common", "comm_reward_real_gift", "恭喜获得实物奖励，稍后客服会与您核实地址等相关信息并发放奖品！"},
    {"str_common", "comm_reward_phone_fare", "正在充值，充值成功后会有到账短信发送至您的手机中，请注意查看！"},
    {"str_common", "day", "天"},
    {"str_common", "hour", "小时"},
    {"str_common", "minute", "分"},
    {"str_common", "comm_alipay", "支付宝"},
    {"str_common", "comm_weixin", "微信"},
    {"str_common", "comm_commit", "已提交"},
    {"str_common", "comm_error", "失败"},
    {"str_common", "comm_success", "成功"},
    // str_auction
    {"str_auction", "ac_test", "test"},
    {"str_auction", "ac_bid_txt1", "拥有唯一最低价：暂无"},
    {"str_auction", "ac_bid_txt1_2", "拥有唯一最低价：%.2f元"},
    {"str_auction", "ac_bid_txt2", "叫价范围"},
    {"str_auction", "ac_bid_txt3", "叫价手续费"},
    {"str_auction", "ac_bid_txt4", "%d啾豆/次或%d张叫价券/次"},
    {"str_auction", "ac_bid_txt4_2", "%d啾豆/次"},
    {"str_auction", "ac_bid_txt5", "出局"},
    {"str_auction", "ac_bid_txt6", "唯一"},
    {"str_auction", "ac_bid_txt7", "唯一"},
    {"str_auction", "ac_bid_txt8", "价格"},
    {"str_auction", "ac_bid_txt9", "状态"},
    {"str_auction", "ac_bid_txt10", "时间"},
    {"str_auction", "ac_bid_txt11", "拥有唯一最低价：暂无"},
    {"str_auction", "ac_bid_txt12", "单次叫价"},
    {"str_auction", "ac_bid_txtbatch", "批量叫价"},
    {"str_auction", "ac_bid_txt13", "点击切换"},
    {"str_auction", "ac_bid_txt14", "叫价是到分"},
    {"str_auction", "ac_bid_txt15", "优先使用叫价券"},
    {"str_auction", "ac_bid_txt16", "当前有%d张"},
    {"str_auction", "ac_bid_txt17", "于%s日%s出价"},
    {"str_auction", "ac_bid_txt18", "全部叫价"},
    {"str_auction", "ac_bid_txt19", "我的叫价"},
    {"str_auction", "ac_bid_txt20", "截止"},
    {"str_auction", "ac_bid_txt21", ",您的所有出价状态如下"},
    {"str_auction", "ac_bid_toast1", "批量叫价From应该要小于To"},
    {"str_auction", "ac_bid_toast2", "批量叫价最多只能叫50次哦"},
    {"str_auction", "ac_bid_toast3", "您的啾豆不够本次叫价手续费"},
    {"str_auction", "ac_bid_toast4", "请输入叫价价格"},
};

}  // namespace

rt::TablePtr stringTableZh()
{
    auto table = rt::Table::make();
    for (const Entry& entry : kEntries) {
        // Rows of a module need not stand together: the first one finds no inner table and makes
        // it, the later ones find it again. Here comm_appname makes the str_common table and
        // ac_test the str_auction table.
        rt::TablePtr strings = table->get(entry.module).tablePtr();
        if (!strings) {
            strings = rt::Table::make();
            table->set(entry.module, strings);
        }
        strings->set(entry.key, entry.text);
    }
    return table;
}

rt::Value loadStringZh(rt::Runtime&) { return stringTableZh(); }

}  // namespace layer
