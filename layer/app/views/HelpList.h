#pragma once
// A question list: rows of titles; opening a row shows its answer under the
// title in a second list (the open list), one row open at a time, and scrolls
// that row to the top. Rows count from 1.
//
// Row metrics: side space 40, vertical space 20, least row height 66, title
// in the host's system font at 24, left- and top-aligned, white. A title wider
// than 1040 on one line wraps in a box 1040 wide; else its box is its width +
// 80. With t the title's height the row's base height is T = max(66, t + 40).
// Lists: 590 high, as wide as the screen, 15 between rows.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/ListView.h"
#include "engine/Node.h"
#include "runtime/Runtime.h"

namespace layer {

struct HelpRecord {
    std::string title;
    std::optional<std::string> content{};
};

class HelpList : public engine::Node {
public:
    static constexpr float kListHeight = 590;
    static constexpr float kRowGap = 15;

    static std::shared_ptr<HelpList> create(rt::Runtime& rt, std::vector<HelpRecord> records = {});
    HelpList(rt::Runtime& rt, std::vector<HelpRecord> records) : rt_(rt), records_(std::move(records)) {}
    const char* typeName() const override { return "HelpList"; }

    void updateCloseList();
    void updateOpenList();
    // The vertical scroll percentage that brings row `index` to the top of
    // the open list, rows taken as `cellH` high; nothing when the whole list
    // (`totalH`, 15 counted after every row) fits in the view.
    static std::optional<float> calPercentOfIndex(int index, float cellH, float totalH);

    int getOpenIdx() const { return openIdx_; }
    float getOpenListH() const { return openListH_; }
    std::shared_ptr<engine::ListView> getCloseList() const { return closeList_.lock(); }
    std::shared_ptr<engine::ListView> getOpenList() const { return openList_.lock(); }
    // The title label of a record, laid out by the row rule.
    std::shared_ptr<engine::Label> makeTitle(const HelpRecord& record) const;
    // A row's base height T.
    float baseHeight(const HelpRecord& record) const;

private:
    void init();
    // Opens row i, whose height was `rowHeight`.
    void openRow(int index, float rowHeight);
    void closeRow();
    std::shared_ptr<engine::ListView> makeList() const;

    rt::Runtime& rt_;
    std::vector<HelpRecord> records_;
    int openIdx_ = 0;
    float openListH_ = 0;
    std::weak_ptr<engine::ListView> closeList_;
    std::weak_ptr<engine::ListView> openList_;
};

// Module "app.views.HelpList".
rt::Value loadHelpList(rt::Runtime& rt);

}  // namespace layer
