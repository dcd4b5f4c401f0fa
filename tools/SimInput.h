#pragma once
// The simulator's player input and host texts: `touch X Y`, `tap TEXT`,
// `tap #NAME`, `type N TEXT`, `key NAME` and `set zzstring:SECTION:KEY TEXT`. Each returns the text of an
// error line ("" when it went through); the simulator prints it after
// "hallsim: " and goes on.

#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Director;
class Node;
class Widget;
}  // namespace engine

namespace zz {
class Host;
}

namespace hallsim {

// The rest of the line without the one blank that separates it from the
// previous word; other blanks stay.
std::string restOf(std::istream& words);

// The node a tap on `text` goes to: among the nodes visible in the world whose
// label text or button title is `text` and that are touchable (a widget with
// touch on) or have a touchable ancestor, the last in drawing order; a node
// counts as its nearest touchable ancestor-or-self. Null when none.
std::shared_ptr<engine::Node> findTapTarget(const engine::Node& root, std::string_view text);
// The last in drawing order of the visible labels whose text is `text`; null
// when none.
std::shared_ptr<engine::Node> findLabel(const engine::Node& root, std::string_view text);
// The last in drawing order of the visible nodes named `name`; null when none.
std::shared_ptr<engine::Node> findNamed(const engine::Node& root, std::string_view name);
// The n-th (from 1) edit box or text field visible in the world, in tree
// order; null when none.
std::shared_ptr<engine::Widget> findTextInput(const engine::Node& root, long n);

// A touch that begins and ends at the screen point `x`, `y` of the rest of a
// `touch` line, each within the visible size.
std::string touch(engine::Director& director, std::istream& words);
// A touch that begins and ends at the screen centre of the tap target, else of
// the label with that text; "#NAME" is the node named NAME.
std::string tap(engine::Director& director, std::string_view text);
// The edit box or text field `n` receives the text as typed by the player.
std::string type(engine::Director& director, long n, std::string_view text);
// `n` and the text from the rest of a `type` line.
std::string type(engine::Director& director, std::istream& words);
// The key (a key code name in any case, e.g. "back") pressed, then released.
std::string key(engine::Director& director, std::string_view name);
// `name` is "zzstring:SECTION:KEY"; the section ends at the first ':'.
std::string setZZString(zz::Host& host, std::string_view name, std::string_view text);

}  // namespace hallsim
