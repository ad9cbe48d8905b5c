/*
 * Requests the install script of the given domain and, when a reply arrives, sets the install flag
 * and flushes the store.
 */
#include "system/my_db.h"

#include "common/my_util.h"
#include "system/save_store.h"

namespace mewcrest {

void MyDB::_install(const std::string& domain, const std::string& appPrefix, SaveStore& so, int os) {
    const std::string url = "http://" + domain + "/install/" + appPrefix +
                            "_install.php?ram=" + std::to_string(MyUtil::xGetRandom(platform_.random, 1, 99999)) +
                            "&os=" + std::to_string(os);
    // The callback keeps `so` by reference, so the store must outlive the request.
    myLoader_ = platform_.http.get(url, [&so](const std::optional<std::string>& reply) {
        if (!reply) return;
        so.data.install = true;
        so.flush();
    });
}

}  // namespace mewcrest
