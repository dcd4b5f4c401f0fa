#pragma once
// The picture of a lot, as every card of the auction shows it: `picFile` names
// an image under the resources. A path with a control character, an absolute
// path, one with a ".." step, one that does not resolve to a file under the
// resources, or a file that does not decode as an image shows the default
// picture instead, with one line that quotes at most 120 bytes of the path;
// nothing outside the resources is opened.

#include <optional>
#include <string>

#include "runtime/Runtime.h"

namespace layer {

inline constexpr const char* kDefaultLotPicture = "Auction/auction_Item_1.png";

// The image path to show for `picFile`; the default when it is absent.
std::string lotPicturePath(rt::Runtime& rt, const std::optional<std::string>& picFile);

}  // namespace layer
