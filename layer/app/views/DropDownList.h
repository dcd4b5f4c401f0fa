#pragma once
// A drop-down selector of texts. Its origin is the top-left corner of the
// text box (list width x 26); the select button sits just right of it; the
// list view of the texts (scrollSize) hangs down from the origin while open.
// Indices count from 1; 0 means nothing chosen.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/utilities/GenUiUtil.h"
#include "engine/LayerColor.h"
#include "engine/ListView.h"
#include "runtime/Runtime.h"

namespace layer {

// The construction record; every field optional. `textTb` is the caller's
// own list: addText inserts into it.
struct DropDownListParam {
    std::optional<engine::Size> scrollSize{};  // (500, 104)
    std::optional<int> defaultIdx{};  // 0
    std::shared_ptr<std::vector<std::string>> textTb{};
};

class DropDownList : public engine::Layer {
public:
    static constexpr engine::Size kDefaultScrollSize{500, 104};
    static constexpr float kRowHeight = 26;
    static constexpr const char* kNoChoice = "请选择";

    static std::shared_ptr<DropDownList> create(rt::Runtime& rt, DropDownListParam param = {});
    DropDownList(rt::Runtime& rt, DropDownListParam param);
    const char* typeName() const override { return "DropDownList"; }

    // Opens the list when closed, closes it when open.
    void openDownList();
    int getCurSelectIdx() const { return chosen_; }
    // The text of an index (from 1), or "请选择".
    std::string getCurTextByIdx(int index) const;
    // Only when the list holds a text already: inserts at `index` when it is
    // below the list's length, else appends; then redraws.
    void addText(const std::optional<std::string>& text, std::optional<int> index = {});
    void updateCurText();
    void updateDownList();

    bool isOpen() const { return open_; }
    // The list view, or null.
    std::shared_ptr<engine::ListView> getListView() const { return listView_.lock(); }
    const UiMap& getUis() const { return uis_; }

private:
    void init();
    void dropListView();

    rt::Runtime& rt_;
    DropDownListParam param_;
    engine::Size scrollSize_;
    int chosen_ = 0;
    bool open_ = false;
    std::weak_ptr<engine::ListView> listView_;
    UiMap uis_;
};

// Module "app.views.DropDownList".
rt::Value loadDropDownList(rt::Runtime& rt);

}  // namespace layer
