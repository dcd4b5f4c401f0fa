#include "BuildInEx/mediator/Bean/BIExLoadingMgr.h"

#include "host/Host.h"
#include "packages/framebase/GlobalObject.h"
#include "runtime/Error.h"

namespace layer {
namespace {
constexpr const char* kGlobal = "BuildInBIExLoadingMgr";
constexpr const char* kModule = "BuildInEx.mediator.Bean.BIExLoadingMgr";
}  // namespace

void BIExLoadingMgr::show()
{
    if (m_reference == 0)
        rt_.host().showCppLoadingAnim();
    ++m_reference;
}

void BIExLoadingMgr::hide()
{
    if (m_reference <= 0)
        return;
    if (--m_reference == 0)
        rt_.host().hideCppLoadingAnim();
}

void BIExLoadingMgr::hideAll()
{
    rt_.host().hideCppLoadingAnim();
    m_reference = 0;
}

std::shared_ptr<BIExLoadingMgr> loadingMgr(rt::Runtime& rt) { return globalOf<BIExLoadingMgr>(rt, kGlobal, kModule); }

rt::Value loadBIExLoadingMgr(rt::Runtime& rt)
{
    if (!rt.hasGlobal(kGlobal))
        rt.setGlobal(kGlobal, std::make_shared<BIExLoadingMgr>(rt));
    return rt.global(kGlobal);
}

}  // namespace layer
