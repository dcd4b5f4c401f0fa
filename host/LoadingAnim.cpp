/*
 * Sets the flag before logging, so a log observer already sees the new state.
 */
#include "host/LoadingAnim.h"

#include "host/Host.h"

namespace zz {

void LoadingAnim::show()
{
    shown_ = true;
    log_.record("showCppLoadingAnim");
}

void LoadingAnim::hide()
{
    shown_ = false;
    log_.record("hideCppLoadingAnim");
}

}  // namespace zz
