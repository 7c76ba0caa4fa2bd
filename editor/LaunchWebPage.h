// Opens a web page in the user's browser.
#pragma once

#include <cstdint>

namespace vyk {

// The project's own page, which the about box's link opens.
inline constexpr const char* kHomePageUrl = "https://vykarion.example/";

// Answers of LaunchWebPage besides the launcher's own.
constexpr int32_t kLaunchNoText = 3;
constexpr int32_t kLaunchBadAddress = -4960;

// Whether `url` is an http or https address of printable URL characters
// only (no blanks, no control characters) with a host part.
bool IsWebAddress(const char* url);

// Opens `url` with the desktop's handler: kLaunchNoText for no text (null or empty),
// kLaunchBadAddress for anything but an http or https address, otherwise the
// launcher's status (0 when the handler started).
int32_t LaunchWebPage(const char* url);

// What starts the handler for a checked address; answers 0 or an error
// number. The default runs `xdg-open` directly, without a shell, and does not
// wait for it.
using WebPageLauncher = int32_t (*)(const char* url);
// Installs `launcher` (null: the default) and answers the one it replaces.
WebPageLauncher SetWebPageLauncher(WebPageLauncher launcher);
int32_t LaunchWithXdgOpen(const char* url);

}  // namespace vyk
