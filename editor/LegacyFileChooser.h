// The chooser in which the user locates a legacy program file: a small file
// browser drawn inside the editor window (folders, files, a path field, Open
// and Cancel). It keeps the editor's own controls from the mouse and keys
// while it shows, but never blocks the host: it lives on the editor's
// events. At most one is open per editor; a chosen file goes to the legacy
// import, and a file the import refuses is explained in a box while the
// chooser stays for another pick.
//
// Paths are bytes as the file system has them and are never converted;
// names are converted for showing only.
#pragma once

#include <dirent.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/MessageBoxes.h"
#include "platform/gui/AEffGUIEditor.h"
#include "platform/gui/CView.h"

namespace vyk {

// Answers of OldPresetChooser::Open.
constexpr int32_t kChooserOpened = 0;
constexpr int32_t kChooserAlreadyOpen = -5694;  // the open one was brought to the front
constexpr int32_t kChooserCannotShow = -50;     // no open editor, no room, or another modal view

// One line of a folder's listing.
struct FolderEntry {
    enum Kind : int32_t { kParent, kFolder, kFile };
    std::string name;  // bytes
    Kind kind = kFile;
    bool legacy = false;  // a file that looks like a legacy program file
};

// How much of a huge folder a listing takes: it keeps at most `keep`
// entries and looks at no more than `scan` of the folder's entries, so that
// showing a folder stays quick and small whatever its size.
struct FolderLimits {
    size_t keep = 20000;
    size_t scan = 200000;
};

// What a listing left out of a folder: `notShown` of the entries it looked
// at, and, when `scannedAll` is false, an unknown number more that it did
// not look at.
struct FolderCut {
    size_t notShown = 0;
    bool scannedAll = true;
};

// A folder's listing, read a step at a time so that a huge folder never
// holds the caller for long. After every step the entries so far stand in
// the order a user looks for them: ".." first unless the folder is the
// root (the way up is always there), then the files that look like legacy
// program files, then the folders, then the other regular files, each
// group by name. Names starting with a dot, and everything that is neither
// a folder nor a regular file (after following a link), are left out. Of a
// folder of more entries than `limits` allow it keeps the first ones of
// that order; cut() says what was left out.
class FolderListing {
public:
    using Clock = std::chrono::steady_clock;
    // Steps read the clock only after this many of the folder's entries.
    static constexpr size_t kClockEvery = 256;

    // Opens the folder `folder` (an absolute path); nothing is listed yet.
    // False with the system's error number in *error when it cannot be read.
    bool open(const std::string& folder, int* error, const FolderLimits& limits = {});
    // Reads at most `most` more of the folder's entries, fewer when `budget`
    // has passed; true once the listing is complete.
    bool step(size_t most, Clock::duration budget = Clock::duration::max());
    bool done() const { return !dir_; }
    // Ends the reading where it is: the rest counts as not looked at.
    void stop();
    const std::vector<FolderEntry>& entries() const { return entries_; }
    const FolderCut& cut() const { return cut_; }
    // How many of the folder's entries the steps have read so far.
    size_t read() const { return read_; }

private:
    struct DirCloser {
        void operator()(DIR* d) const { closedir(d); }
    };
    std::unique_ptr<DIR, DirCloser> dir_;  // while there is more to read
    FolderLimits limits_;
    std::vector<FolderEntry> entries_;
    size_t first_ = 0;  // where the entries after ".." start
    FolderCut cut_;
    size_t read_ = 0, looked_ = 0;  // all entries read; those not hidden
};

// The whole listing of a folder at once (see FolderListing). False with the
// system's error number in *error when the folder cannot be read.
bool ListFolder(const std::string& folder, std::vector<FolderEntry>* out, int* error, FolderCut* cut = nullptr,
                const FolderLimits& limits = {});

// The line at the end of a cut listing, saying what it leaves out; "" for
// a whole one.
std::string NotShownLine(const FolderCut& cut);

// The cheap look at a file the import itself makes first: a regular file
// (a link is not followed) of a legacy program's size whose format byte is
// 3 or 4. The import's own checks decide.
bool LooksLikeLegacyFile(const std::string& path);

// `path` made absolute against `folder` ("~" is the home folder) and freed
// of ".", ".." and repeated slashes, by the text alone.
std::string ResolvePath(const std::string& folder, const std::string& path);
// The folder above an absolute path ("/" for "/").
std::string ParentFolder(const std::string& path);

// What a box says about an import that the importer refused with `code`;
// `fileName` is Mac OS Roman. Both texts are Mac OS Roman.
void ImportErrorTexts(int32_t code, const char* fileName, std::string* message, std::string* explanation);

class OldPresetChooser;

// The chooser as drawn over the whole frame: a veil over the editor and the
// panel in its middle. It is the frame's modal view while it shows.
class LegacyChooserView : public gui::CView {
public:
    LegacyChooserView(const gui::CRect& frameSize, const gui::CRect& panel, OldPresetChooser* owner);

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;
    void mouseMoved(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons) override;
    void mouseUp(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons) override;
    bool onKeyDown(const vst::VstKeyCode& key) override;
    bool onKeyUp(const vst::VstKeyCode& key) override;

    // How much of a folder one step of its listing reads: a big folder
    // fills in over the editor's idle calls, each kept short for the host.
    static constexpr size_t kStepEntries = 4096;
    static constexpr std::chrono::milliseconds kStepTime{15};

    // Shows the folder `folder` with its first step listed; false (and a
    // note in the status line) when it cannot be read, and the view stays
    // where it was.
    bool showFolder(const std::string& folder);
    // The next step of the folder's listing, if it is still being read; the
    // selected entry stays selected, on its line of the screen.
    void listMore();
    bool isListing() const { return !listing_.done(); }
    // Ends the reading of the folder where it is.
    void stopListing() { listing_.stop(); }
    const FolderListing& listing() const { return listing_; }
    const std::string& folder() const { return folder_; }
    const std::vector<FolderEntry>& entries() const { return listing_.entries(); }
    // What the listing of this folder left out; its line follows the
    // entries, and cannot be selected.
    const FolderCut& cut() const { return listing_.cut(); }
    // The line after the entries: that the folder is still being read, or
    // what a cut listing does not show; "" for none.
    std::string noteLine() const;
    // The selected line, -1 for none.
    int32_t selection() const { return selection_; }
    void select(int32_t index);
    // The first line shown, and how many lines fit.
    int32_t firstShown() const { return top_; }
    int32_t linesShown() const;
    // What the path field holds (bytes) and whether the user is typing in it.
    std::string pathText() const;
    bool isEditingPath() const { return editing_; }
    // While it shows it owns the keyboard: Return and Escape answer it, never
    // the host.
    bool wantsKeyboard() const override { return true; }
    const std::string& status() const { return status_; }
    void forgetOwner() { owner_ = nullptr; }

    // Where things are, in frame coordinates, for a user's (or a test's)
    // pointer: line `index` while shown (empty otherwise; the line after
    // the last entry is the not-shown line of a cut listing), the path field,
    // the scroll bar's track and thumb, and the buttons.
    gui::CRect lineRect(int32_t index) const;
    const gui::CRect& pathRect() const { return path_; }
    const gui::CRect& trackRect() const { return track_; }
    gui::CRect thumbRect() const;
    const gui::CRect& openRect() const { return open_; }
    const gui::CRect& cancelRect() const { return cancel_; }
    const gui::CRect& panelRect() const { return panel_; }

private:
    enum class Part : int32_t { kNone, kList, kThumb, kTrack, kPath, kOpen, kCancel };

    void invalidate(const gui::CRect& r);
    void invalidateAll() { invalidate(panel_); }
    int32_t lineAt(const gui::CPoint& where) const;
    // The lines of the list: the entries and the note line, if any.
    int32_t lineCount() const;
    void scrollTo(int32_t top);
    void reveal(int32_t index);
    // The path that Open would act on.
    std::string target() const;
    // Open: a folder is entered, a file is chosen.
    void activate();
    void activateLine(int32_t index);
    void enterTyped();
    void cancel();
    void beginEditing();
    void endEditing();
    bool editKey(const vst::VstKeyCode& key);
    void drawList(gui::CDrawContext* context);
    void drawNotShown(gui::CDrawContext* context, const gui::CRect& row);
    void drawPath(gui::CDrawContext* context);

    OldPresetChooser* owner_;
    gui::CRect panel_, path_, list_, track_, statusRect_, open_, cancel_;
    std::string folder_;
    FolderListing listing_;
    // The entry to select once the listing reaches it (the folder the user
    // came up from), while nothing else is selected.
    std::string sought_;
    int32_t selection_ = -1;
    int32_t top_ = 0;
    std::string status_;
    // The path field while the user types in it: bytes, the caret (a byte
    // index between characters) and whether all of it is selected.
    bool editing_ = false;
    std::string edit_;
    size_t caret_ = 0;
    bool allSelected_ = false;
    gui::CCoord editOriginX_ = 0;  // where the typed text starts, as last drawn
    // The mouse: what it went down on, and where the thumb was grabbed.
    Part pressed_ = Part::kNone;
    bool inside_ = false;
    gui::CCoord grab_ = 0;
};

// The editor's chooser: opens it, brings it to the front, closes it, and
// hands what the user chose to the import.
class OldPresetChooser {
public:
    // `import` runs the legacy import of a path and answers its code (0 when
    // imported); `boxes` gives the editor's message boxes.
    using Importer = std::function<int32_t(const char* path)>;
    using Boxes = std::function<MessageBoxes&()>;
    OldPresetChooser(gui::AEffGUIEditor* editor, Importer import, Boxes boxes);
    ~OldPresetChooser();
    OldPresetChooser(const OldPresetChooser&) = delete;
    OldPresetChooser& operator=(const OldPresetChooser&) = delete;

    // Shows the chooser in the last folder it showed; at its first open, in
    // the folder that the last import through any chooser came from (kept in
    // the user's configuration folder), else the home folder.
    // kChooserOpened, kChooserAlreadyOpen when one is open (it comes to the
    // front), or kChooserCannotShow.
    int32_t Open();
    // Closes the chooser if one is open; nothing is imported.
    void Close();
    bool isOpen() const { return view_ != nullptr; }
    // From the editor's idle: the open chooser reads on in its folder.
    void idle() {
        if (view_) view_->listMore();
    }
    LegacyChooserView* view() const { return view_.get(); }

    // Where the next chooser starts. Once set, the remembered folder is not
    // read.
    const std::string& lastFolder() const { return lastFolder_; }
    void setLastFolder(const std::string& folder) {
        lastFolder_ = folder;
        lastFolderKnown_ = true;
    }

    // From the view: the user picked `path`, or cancelled.
    void Chosen(const std::string& path);
    void Cancelled() { Close(); }

private:
    gui::AEffGUIEditor* editor_;
    Importer import_;
    Boxes boxes_;
    gui::Ref<LegacyChooserView> view_;  // the chooser while open
    std::string lastFolder_;
    bool lastFolderKnown_ = false;  // set, or the remembered one read
};

// The folder that the last import through a chooser came from, as kept in
// the user's configuration folder: "" when there is none, or what is kept
// is not the absolute path of an existing folder.
std::string RememberedFolder();
// Keeps `folder` as the remembered folder; quietly nothing when it cannot.
void RememberFolder(const std::string& folder);

}  // namespace vyk
