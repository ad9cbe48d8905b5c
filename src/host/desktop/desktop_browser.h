#pragma once

#include "platform/browser.h"

namespace host {

/// Opens addresses with xdg-open.
class DesktopBrowser : public platform::Browser {
public:
    void open(const std::string& url) override;
};

}  // namespace host
