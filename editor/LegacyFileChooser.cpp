/*
 * Lets the user browse folders, pick or type the path of a legacy preset file, and hand that path
 * to an importer, remembering the folder last used in the user's configuration folder.
 * FolderListing reads a folder in bounded steps: open, then repeated step calls, each of which
 * reads a limited number of entries within a time budget, sorts that batch and merges it into a
 * kept list capped at a limit, so a huge folder does not stall the editor. LegacyChooserView draws
 * the panel, list, scroll track and path field, and listMore pulls in more entries while keeping
 * the selection on the same name. OldPresetChooser holds the view alongside the frame: Open places
 * it as the frame's modal view, Chosen runs the importer and either closes the chooser or shows an
 * error box, and Close stops the listing and detaches the view.
 */
#include "editor/LegacyFileChooser.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/LegacyImport.h"
#include "editor/DialogLook.h"
#include "platform/Files.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/TextFit.h"
#include "platform/text/MacRoman.h"

namespace vyk {

namespace {

using gui::CCoord;
using gui::CPoint;
using gui::CRect;

// Longer typed paths are not taken.
constexpr size_t kMaxPathBytes = 4096;
// A listing read at once still merges in steps: what it holds stays near
// what it keeps.
constexpr size_t kWholeListingStep = 4096;

// The panel's preferred size. Open shrinks it to the frame less kMargin on each side, and if it
// would fall below kMinPanelW by kMinPanelH it is not shown at all.
constexpr CCoord kPanelW = 520;
constexpr CCoord kPanelH = 380;
constexpr CCoord kMinPanelW = 320;
constexpr CCoord kMinPanelH = 240;
constexpr CCoord kMargin = 8;
constexpr CCoord kPad = 14;
// Height of one list line; linesShown divides the list's inner height by it, and lineRect and
// lineAt step by it.
constexpr CCoord kRow = 18;
// Width of the scroll track at the right of the list; the list itself stops 3 pixels short of it.
constexpr CCoord kTrackW = 10;
constexpr CCoord kButtonW = 76;
constexpr CCoord kButtonH = 24;
constexpr CCoord kFont = 11;
constexpr double kVeilAlpha = 0.26;  // drawn twice, see the message boxes

// Shown in the panel's title strip and used as the title of the error boxes.
const char* const kTitle = "Vykarion";
const char* const kHeading = "Locate legacy Vykarion preset file";
// The remembered folder: in the user's configuration folder, a path of at
// most kMaxPathBytes bytes and a line end.
const char* const kConfigApp = "Vykarion";
// The file's name inside the configuration folder; RememberedFolder reads it and RememberFolder
// writes it.
const char* const kRememberedFolderFile = "legacy-preset-folder";

// A regular file of a legacy program's size: only such files are opened.
bool LegacySized(const struct stat& st) {
    // Both size bounds are inclusive, and anything that is not a regular file fails whatever its
    // size, including a link, since callers pass a status taken without following links.
    return S_ISREG(st.st_mode) && st.st_size >= off_t(kLegacyMinFileBytes) && st.st_size <= off_t(kLegacyMaxFileBytes);
}

// The peek at a file's format byte, relative to an open folder (or
// AT_FDCWD). What was opened must still be a regular file: the name may
// have been given to a device meanwhile.
bool HasLegacyFormat(int dirFd, const char* name) {
    // O_NOFOLLOW makes the open fail if the name is now a link, O_NONBLOCK keeps a FIFO from
    // blocking the open, and O_NOCTTY keeps a terminal from becoming the controlling terminal.
    const int fd = openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st;
    // Holds bytes 0 through kLegacyFormatOffset, but only the last of them is tested; a short read
    // counts as not legacy.
    uint8_t head[kLegacyFormatOffset + 1] = {};
    // The size is checked again through the open descriptor, so the size and the byte read come
    // from the same object even if the name was swapped after the first status.
    const bool legacy = fstat(fd, &st) == 0 && LegacySized(st) &&
                        pread(fd, head, sizeof head, 0) == ssize_t(sizeof head) &&
                        IsLegacyFormat(head[kLegacyFormatOffset]);
    close(fd);
    return legacy;
}

// The status without following links rules out folders, links, devices and wrongly sized files
// before anything is opened.
bool LooksLikeLegacyAt(int dirFd, const char* name) {
    struct stat st;
    return fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && LegacySized(st) && HasLegacyFormat(dirFd, name);
}

// Names in the order a person looks for them: letters without regard to
// case first, then the bytes.
bool NameBefore(const std::string& a, const std::string& b) {
    // Only ASCII letters are folded. For example, "apple" sorts before "Banana" because 'a' < 'b'
    // after folding, and bytes of 0x80 and above compare by value.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return x < y;
    }
    // When one name is a prefix of the other, the shorter comes first, so "ab" sorts before "abc".
    if (a.size() != b.size()) return a.size() < b.size();
    // Names that differ only in case fall back to plain byte order, so "ABC" sorts before "abc".
    // This keeps the order strict, which std::sort and std::inplace_merge need.
    return a < b;
}

// The look at one entry of an open folder, as cheap as it can be: a folder
// by the scan's own word needs nothing more, anything else one status
// (two for a link), and only a file of a legacy program's size is opened.
// False for what the chooser does not list.
bool LookAt(int dirFd, const dirent* e, FolderEntry* out) {
    // The name is filled in even when the entry is refused; callers drop such an entry.
    out->name = e->d_name;
    out->legacy = false;
    // A type of DT_UNKNOWN, or a link to a folder, falls through to the status calls below. The
    // second call follows the link and reports the folder.
    if (e->d_type == DT_DIR) {
        out->kind = FolderEntry::kFolder;
        return true;
    }
    struct stat st;
    if (fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) return false;  // gone meanwhile
    const bool link = S_ISLNK(st.st_mode);
    if (link && fstatat(dirFd, e->d_name, &st, 0) != 0) return false;  // a dangling link
    if (S_ISDIR(st.st_mode)) {
        out->kind = FolderEntry::kFolder;
        return true;
    }
    if (!S_ISREG(st.st_mode)) return false;
    out->kind = FolderEntry::kFile;
    // A link is listed as a plain file even when it points at a legacy file.
    out->legacy = !link && LegacySized(st) && HasLegacyFormat(dirFd, e->d_name);  // a link is not looked into
    return true;
}

// The order of a listing after "..": legacy files, folders, other files,
// each by name; a cut listing keeps the first ones.
int Rank(const FolderEntry& e) { return e.legacy ? 0 : e.kind == FolderEntry::kFolder ? 1 : 2; }
// This one order serves the per-step sort, the merge and the keep cap. Because the cap drops from
// the end, it drops other files before folders and folders before legacy files.
bool ListedBefore(const FolderEntry& a, const FolderEntry& b) {
    const int x = Rank(a), y = Rank(b);
    return x != y ? x < y : NameBefore(a.name, b.name);
}

// A count with its thousands grouped: 12,345.
std::string Grouped(size_t n) {
    // A comma goes before each digit that has a multiple of three digits after it. For 1234567
    // (seven digits) that is before index 1 and index 4, giving "1,234,567"; 999 gets no comma.
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string HomeFolder() {
    // An unset or relative HOME gives "/". ResolvePath then removes "." and ".." and repeated
    // slashes; since home begins with '/', ResolvePath does not come back here for "~".
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? ResolvePath("/", home) : std::string("/");
}

std::string BaseName(const std::string& path) {
    // "/a/b" gives "b", "/" gives "", and a name without a slash is returned whole.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A short reason for a system error number, in words of our own.
std::string Reason(int error) {
    // Unlisted numbers are shown as the bare number.
    switch (error) {
    case ENOENT: return "it does not exist";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOTDIR: return "it is not a folder";
    case ELOOP: return "its path holds a loop of links";
    case ENAMETOOLONG: return "its path is too long";
    case EIO: return "an input/output error";
    case EMFILE:
    case ENFILE: return "too many files are open";
    default: return "system error " + std::to_string(error);
    }
}

// The display of a path's bytes; a path that is too wide keeps its end.
std::string Shown(const std::string& bytes) { return gui::DisplayBytes(bytes.data(), bytes.size()); }

// Mac OS Roman quotes around a name.
std::string Quoted(const char* macRoman) { return std::string("\xD2") + (macRoman ? macRoman : "") + "\xD3"; }

// Draws a 5 by 3 tab, then the folder body 1.5 pixels lower overlapping it, both filled in one
// colour. The 10-pixel-high shape is centred in the cell.
void DrawFolderGlyph(gui::CDrawContext* context, const CRect& cell, const gui::CColor& colour) {
    look::Painter p(context);
    const double x = cell.left + 3, y = cell.top + (cell.height() - 10) / 2.0;
    p.roundRect(x, y, 5, 3, 1);
    p.colour(colour);
    cairo_fill(p.cr());
    p.roundRect(x, y + 1.5, 13, 8.5, 1.5);
    cairo_fill(p.cr());
}

// Draws an outline 9 wide and 11 high with the top-right corner cut by 3 pixels. The half-pixel
// offsets put the 1-pixel stroke on pixel centres so it stays sharp.
void DrawFileGlyph(gui::CDrawContext* context, const CRect& cell, const gui::CColor& colour) {
    look::Painter p(context);
    const double x = cell.left + 5.5, y = cell.top + (cell.height() - 12) / 2.0 + 0.5;
    cairo_move_to(p.cr(), x, y);
    cairo_line_to(p.cr(), x + 6, y);
    cairo_line_to(p.cr(), x + 9, y + 3);
    cairo_line_to(p.cr(), x + 9, y + 11);
    cairo_line_to(p.cr(), x, y + 11);
    cairo_close_path(p.cr());
    p.colour(colour);
    cairo_set_line_width(p.cr(), 1.0);
    cairo_stroke(p.cr());
}

}  // namespace

// ---- folders and paths ----

bool FolderListing::open(const std::string& folder, int* error, const FolderLimits& limits) {
    // On failure the listing keeps its previous folder and state, since it is reset only after
    // opendir succeeds.
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir) {
        if (error) *error = errno;
        return false;
    }
    *this = FolderListing();
    dir_ = std::move(dir);
    limits_ = limits;
    if (folder != "/") entries_.push_back({"..", FolderEntry::kParent, false});
    first_ = entries_.size();
    return true;
}

// Closing the folder early marks the cut as not read through, so NotShownLine says more may exist.
// A listing that is already finished keeps its flag.
void FolderListing::stop() {
    if (!dir_) return;
    dir_.reset();
    cut_.scannedAll = false;
}

// Returns true once the folder has been read to its end or stopped. The clock is first checked
// after kClockEvery entries, so each step reads at least that many entries (or most, if smaller)
// whatever the budget.
bool FolderListing::step(size_t most, Clock::duration budget) {
    if (!dir_) return true;
    const Clock::time_point start = Clock::now();
    const int fd = dirfd(dir_.get());
    std::vector<FolderEntry> batch;
    FolderEntry entry;
    for (size_t n = 0; n < most && dir_; ++n) {
        if (n > 0 && n % kClockEvery == 0 && Clock::now() - start >= budget) break;
        const dirent* e = readdir(dir_.get());
        if (!e) {
            dir_.reset();
            break;
        }
        ++read_;
        // Names starting with a dot (hidden entries, "." and "..") count in read_ but not in
        // looked_, so they do not use up the scan limit.
        if (e->d_name[0] == '.') continue;
        // limits_.scan caps the entries looked at, each of which may cost status calls and an
        // open. Reaching the cap stops the listing with the folder not read through.
        if (looked_ == limits_.scan) {
            stop();
            break;
        }
        ++looked_;
        // entry is reused; LookAt rewrites it before each use, so a moved-from value is never
        // pushed.
        if (LookAt(fd, e, &entry)) batch.push_back(std::move(entry));
    }
    // The step's entries sorted on their own, then merged: each step costs
    // about what it read plus what is kept, whatever the folder's size.
    std::sort(batch.begin(), batch.end(), ListedBefore);
    // The range from first_ to middle is already sorted from earlier steps, and the appended batch
    // is sorted, so inplace_merge joins them into one sorted run.
    const auto middle = std::ptrdiff_t(entries_.size());
    entries_.insert(entries_.end(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
    std::inplace_merge(entries_.begin() + std::ptrdiff_t(first_), entries_.begin() + middle, entries_.end(),
                       ListedBefore);
    // Example: with keep at 1000 and 1040 entries after the merge, 40 is added to notShown and the
    // last 40 in listing order are dropped.
    if (entries_.size() - first_ > limits_.keep) {
        cut_.notShown += entries_.size() - first_ - limits_.keep;
        entries_.resize(first_ + limits_.keep);
    }
    return !dir_;
}

// Reads the whole folder at once, but in steps of kWholeListingStep entries, so each sort and
// merge stays bounded. Returns false only when the folder cannot be opened.
bool ListFolder(const std::string& folder, std::vector<FolderEntry>* out, int* error, FolderCut* cut,
                const FolderLimits& limits) {
    FolderListing listing;
    if (!listing.open(folder, error, limits)) return false;
    bool done = false;
    while (!done) done = listing.step(kWholeListingStep);
    *out = listing.entries();
    if (cut) *cut = listing.cut();
    return true;
}

// Without a full read, the count is a lower bound, since unread entries were never counted. After
// a full read, zero gives the empty string, which means no note line. For example, 1234 gives
// "1,234 more entries are not shown".
std::string NotShownLine(const FolderCut& cut) {
    if (!cut.scannedAll)
        return cut.notShown > 0 ? "More than " + Grouped(cut.notShown) + " entries are not shown"
                                : "More entries are not shown";
    if (cut.notShown == 0) return "";
    return cut.notShown == 1 ? "1 more entry is not shown" : Grouped(cut.notShown) + " more entries are not shown";
}

// AT_FDCWD resolves a relative path against the process's current directory.
bool LooksLikeLegacyFile(const std::string& path) { return LooksLikeLegacyAt(AT_FDCWD, path.c_str()); }

// Works on the text only; no link is followed. So ".." removes the last written component, and
// ".." at the root stays at the root. Example: folder "/home/u" and path "../x/./y" become
// "/home/x/y". Only "~" and "~/..." are expanded; "~name" is taken as a relative name.
std::string ResolvePath(const std::string& folder, const std::string& path) {
    std::string full;
    if (!path.empty() && path[0] == '/') full = path;
    else if (path == "~" || path.rfind("~/", 0) == 0) full = HomeFolder() + path.substr(1);
    else full = folder + "/" + path;
    std::vector<std::string> parts;
    size_t at = 0;
    // Using <= also takes the part after the last slash. Empty parts from "//" or a trailing slash
    // are skipped.
    while (at <= full.size()) {
        size_t end = full.find('/', at);
        if (end == std::string::npos) end = full.size();
        const std::string part = full.substr(at, end - at);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    std::string out;
    for (const std::string& part : parts) out += "/" + part;
    return out.empty() ? "/" : out;
}

// The parent of "/" is "/".
std::string ParentFolder(const std::string& path) { return ResolvePath(path, ".."); }

// Codes just below kFileErrnoBase, within 10000 of it, carry an error number as kFileErrnoBase
// minus the code; for example kFileErrnoBase - ENOENT reads "it does not exist". Any other unknown
// code is shown as a number. fileName is expected in Mac OS Roman.
void ImportErrorTexts(int32_t code, const char* fileName, std::string* message, std::string* explanation) {
    *message = "Could not import " + Quoted(fileName);
    std::string why;
    switch (code) {
    case kImportNotLegacy: why = "This is not a legacy Vykarion preset file."; break;
    case kImportNoMemory: why = "There is not enough memory to read the file."; break;
    case kImportShortRead: why = "The file could not be read to its end."; break;
    case platform::kFileNotRegular: why = "Only a regular file can be imported, not a folder or a device."; break;
    case platform::kFileTooLarge: why = "The file is far too large to be a legacy Vykarion preset file."; break;
    default:
        if (code < platform::kFileErrnoBase && code > platform::kFileErrnoBase - 10000)
            why = "The file could not be read: " + Reason(platform::kFileErrnoBase - code) + ".";
        else why = "The import failed with code " + std::to_string(code) + ".";
        break;
    }
    *explanation = why + "\nThe current program was not changed.";
}

// ---- the view ----

LegacyChooserView::LegacyChooserView(const CRect& frameSize, const CRect& panel, OldPresetChooser* owner)
    : gui::CView(frameSize), owner_(owner), panel_(panel) {
    // Layout from the top: the heading under the title strip, a 22-pixel path field, then the list
    // down to 12 pixels above the bottom row, with the track at its right. The bottom row has Open
    // at the right, Cancel to its left, and the status text filling the rest.
    const CCoord left = panel_.left + kPad, right = panel_.right - kPad;
    const CCoord headingBottom = panel_.top + look::kTitleStrip + 34;
    path_ = CRect(left, headingBottom, right, headingBottom + 22);
    const CCoord bottomRow = panel_.bottom - kPad - kButtonH;
    list_ = CRect(left, path_.bottom + 8, right - kTrackW - 3, bottomRow - 12);
    track_ = CRect(right - kTrackW, list_.top, right, list_.bottom);
    open_ = CRect(right - kButtonW, bottomRow, right, bottomRow + kButtonH);
    cancel_ = CRect(open_.left - 10 - kButtonW, bottomRow, open_.left - 10, bottomRow + kButtonH);
    statusRect_ = CRect(left, bottomRow, cancel_.left - 10, bottomRow + kButtonH);
}

// Rectangles here are in the view's coordinates; they are offset by the parent origin into frame
// coordinates. Without a frame nothing is marked.
void LegacyChooserView::invalidate(const CRect& r) {
    if (gui::CFrame* frame = getFrame()) {
        CRect inFrame = r;
        const CPoint origin = parentOrigin();
        frame->invalidRect(inFrame.offset(origin.h, origin.v));
    }
}

// The 2 allows for the list's 1-pixel border top and bottom. The result is at least 1, even when
// the list is shorter than a row.
int32_t LegacyChooserView::linesShown() const { return std::max<int32_t>(1, (list_.height() - 2) / kRow); }

// While reading, the note line is always there; afterwards it appears only when something was cut.
std::string LegacyChooserView::noteLine() const {
    return isListing() ? "Reading the folder\u2026" : NotShownLine(listing_.cut());
}

// The note line, when present, is the extra line at index entries().size().
int32_t LegacyChooserView::lineCount() const { return int32_t(entries().size()) + (noteLine().empty() ? 0 : 1); }

// Gives an empty rectangle for lines scrolled out of view or past the end.
CRect LegacyChooserView::lineRect(int32_t index) const {
    if (index < top_ || index >= top_ + linesShown() || index >= lineCount()) return CRect();
    const CCoord y = list_.top + 1 + (index - top_) * kRow;
    return CRect(list_.left + 1, y, list_.right - 1, y + kRow);
}

// The note line is not hittable, so clicks on it give -1.
int32_t LegacyChooserView::lineAt(const CPoint& where) const {
    if (!list_.pointInside(where) || where.v < list_.top + 1) return -1;
    const int32_t index = top_ + (where.v - list_.top - 1) / kRow;
    return index < top_ + linesShown() && index < int32_t(entries().size()) ? index : -1;
}

// Example: a track 200 high, 100 lines and 10 shown give a thumb of max(16, 20) = 20. With top_ at
// 45 it sits 180 * 45 / 90 = 90 below the track top. The 64-bit products avoid overflow with huge
// counts.
CRect LegacyChooserView::thumbRect() const {
    const int32_t n = lineCount(), shown = linesShown();
    if (n <= shown) return CRect();
    const CCoord h = track_.height();
    const CCoord thumb = std::max<CCoord>(16, CCoord(int64_t(h) * shown / n));
    const CCoord top = track_.top + CCoord(int64_t(h - thumb) * top_ / (n - shown));
    return CRect(track_.left + 1, top, track_.right - 1, top + thumb);
}

// Clamps to the range 0 to lineCount minus linesShown, and repaints only on a change.
void LegacyChooserView::scrollTo(int32_t top) {
    const int32_t most = std::max<int32_t>(0, lineCount() - linesShown());
    top = std::clamp(top, 0, most);
    if (top == top_) return;
    top_ = top;
    invalidate(list_);
    invalidate(track_);
}

// When the last entry is revealed, the view scrolls far enough to show the note line under it too.
void LegacyChooserView::reveal(int32_t index) {
    if (index < 0) return;
    // The last entry comes with the line that says what is not shown.
    const int32_t bottom = index == int32_t(entries().size()) - 1 ? lineCount() - 1 : index;
    if (index < top_) scrollTo(index);
    else if (bottom >= top_ + linesShown()) scrollTo(bottom - linesShown() + 1);
}

// The index is clamped to -1 through the last entry, so Down at the end stays put and -1 clears
// the selection. The path field is repainted because it shows the selection's target.
void LegacyChooserView::select(int32_t index) {
    if (entries().empty()) index = -1;
    else index = std::clamp(index, -1, int32_t(entries().size()) - 1);
    if (index != selection_) {
        selection_ = index;
        invalidate(list_);
        invalidate(path_);
    }
    reveal(index);
}

// On failure the current folder, listing and selection stay, and only the status line changes. On
// success the first step runs at once, so a small folder shows complete.
bool LegacyChooserView::showFolder(const std::string& folder) {
    FolderListing listing;
    int error = 0;
    if (!listing.open(folder, &error)) {
        status_ = "Cannot open \u201C" + Shown(BaseName(folder)) + "\u201D: " + Reason(error);
        invalidate(statusRect_);
        return false;
    }
    folder_ = folder;
    listing_ = std::move(listing);
    sought_.clear();
    selection_ = -1;
    top_ = 0;
    status_.clear();
    listMore();
    invalidateAll();
    return true;
}

// The selected name is taken before the step, because merging can shift the selection's index.
void LegacyChooserView::listMore() {
    if (!isListing()) return;
    const std::vector<FolderEntry>& e = entries();
    auto find = [&e](const std::string& name) {
        for (size_t i = 0; i < e.size(); ++i)
            if (e[i].name == name) return int32_t(i);
        return int32_t(-1);
    };
    const std::string selected = selection_ >= 0 ? e[size_t(selection_)].name : "";
    listing_.step(kStepEntries, kStepTime);
    if (selection_ >= 0) {
        // Entries found meanwhile may come before it: the line moves with
        // it, and a second click of a double click still finds it there.
        const int32_t now = find(selected);
        // top_ moves by the same amount so the selected line keeps its screen row. Example:
        // selection 5 with top 0, and 3 entries merged ahead of it, gives selection 8 and top 3.
        if (now >= 0) top_ += now - selection_;
        selection_ = now;
    } else if (!sought_.empty()) {
        // A sought name, such as the folder just left, is selected once a step brings it in.
        select(find(sought_));
    }
    // The search ends once something is selected, or when the folder is read and the name never
    // came.
    if (selection_ >= 0 || !isListing()) sought_.clear();
    // Clamped again, since a cut or the note line vanishing can shorten the list.
    top_ = std::clamp(top_, 0, std::max<int32_t>(0, lineCount() - linesShown()));
    invalidate(list_);
    invalidate(track_);
    invalidate(path_);
    invalidate(statusRect_);
}

// With no selection the target is the shown folder itself; ".." gives the parent.
std::string LegacyChooserView::target() const {
    if (selection_ < 0 || selection_ >= int32_t(entries().size())) return folder_;
    const FolderEntry& e = entries()[size_t(selection_)];
    return e.kind == FolderEntry::kParent ? ParentFolder(folder_) : ResolvePath(folder_, e.name);
}

std::string LegacyChooserView::pathText() const { return editing_ ? edit_ : target(); }

// The entry is copied, not referenced, because showFolder replaces the listing it lives in.
void LegacyChooserView::activateLine(int32_t index) {
    if (index < 0 || index >= int32_t(entries().size())) return;
    const FolderEntry e = entries()[size_t(index)];
    if (e.kind == FolderEntry::kParent) {
        // The name of the folder being left, for selecting it in the parent.
        const std::string came = BaseName(folder_);
        if (!showFolder(ParentFolder(folder_))) return;
        // The folder left is selected, once the listing has come to it.
        for (size_t i = 0; i < entries().size() && selection_ < 0; ++i)
            if (entries()[i].kind == FolderEntry::kFolder && entries()[i].name == came) select(int32_t(i));
        if (selection_ < 0 && isListing()) sought_ = came;
    } else if (e.kind == FolderEntry::kFolder) {
        showFolder(ResolvePath(folder_, e.name));
    } else if (owner_) {
        owner_->Chosen(ResolvePath(folder_, e.name));  // may close this chooser
    }
}

// stat follows links, so a typed link to a folder opens that folder. Relative and "~" paths
// resolve against the shown folder. On failure editing continues and the status line gives the
// reason.
void LegacyChooserView::enterTyped() {
    const std::string path = ResolvePath(folder_, edit_);
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        const int error = errno;
        status_ = "Cannot find \u201C" + Shown(edit_) + "\u201D: " + Reason(error);
        invalidate(statusRect_);
        return;
    }
    // path is a local copy, so clearing edit_ here leaves it intact for showFolder or Chosen.
    endEditing();
    if (S_ISDIR(st.st_mode)) showFolder(path);
    else if (owner_) owner_->Chosen(path);  // may close this chooser
}

// While typing, Open and Return act on the typed path; otherwise they act on the selected line,
// and with nothing selected nothing happens.
void LegacyChooserView::activate() {
    if (editing_) enterTyped();
    else activateLine(selection_);
}

void LegacyChooserView::cancel() {
    if (owner_) owner_->Cancelled();
}

// ---- the path field ----

void LegacyChooserView::beginEditing() {
    // The field starts holding the current target, wholly selected, so the first typed character
    // replaces it. editOriginX_ is the unscrolled origin until drawPath recomputes it.
    editing_ = true;
    edit_ = target();
    caret_ = edit_.size();
    allSelected_ = true;
    editOriginX_ = path_.left + 6;
    invalidate(path_);
}

void LegacyChooserView::endEditing() {
    editing_ = false;
    edit_.clear();
    caret_ = 0;
    allSelected_ = false;
    invalidate(path_);
}

bool LegacyChooserView::editKey(const vst::VstKeyCode& key) {
    // Character boundaries of the typed bytes: each UTF-8 character and
    // each ill-formed stretch is one step.
    std::vector<size_t> stops{0};
    // Example: "aé", stored as one byte then two, gives stops {0, 1, 3}.
    for (size_t at = 0; at < edit_.size();) {
        at += text::NextUtf8(edit_.data() + at, edit_.size() - at).length;
        stops.push_back(at);
    }
    const auto here = std::find(stops.begin(), stops.end(), caret_);
    // With the caret at 1 in that example, before is 0 and after is 3, so Left, Backspace, Right
    // and Delete each move over or remove one whole character.
    const size_t before = here == stops.begin() ? 0 : *(here - 1);
    const size_t after = here + 1 < stops.end() ? *(here + 1) : edit_.size();
    auto clearAll = [this] {
        edit_.clear();
        caret_ = 0;
        allSelected_ = false;
    };
    switch (key.virt) {
    case vst::VKEY_RETURN:
    case vst::VKEY_ENTER: enterTyped(); return true;
    case vst::VKEY_ESCAPE:
    case vst::VKEY_TAB: endEditing(); return true;
    // With the whole path selected, Left and Right go to the start or the end instead of moving
    // one character.
    case vst::VKEY_LEFT: caret_ = allSelected_ ? 0 : before; break;
    case vst::VKEY_RIGHT: caret_ = allSelected_ ? edit_.size() : after; break;
    case vst::VKEY_HOME:
    case vst::VKEY_UP: caret_ = 0; break;
    case vst::VKEY_END:
    case vst::VKEY_DOWN: caret_ = edit_.size(); break;
    case vst::VKEY_BACK:
        if (allSelected_) clearAll();
        else edit_.erase(before, caret_ - before), caret_ = before;
        break;
    case vst::VKEY_DELETE:
        if (allSelected_) clearAll();
        else edit_.erase(caret_, after - caret_);
        break;
    default: {
        // Space is taken from its virtual code; other keys from their character.
        const char32_t c = key.virt == vst::VKEY_SPACE ? U' ' : char32_t(key.character);
        // With Control or Command, only A does anything, selecting the whole path; other shortcuts
        // are swallowed.
        if (key.modifier & (vst::MODIFIER_CONTROL | vst::MODIFIER_COMMAND)) {
            if (c == U'a' || c == U'A') allSelected_ = true;
            break;
        }
        // A key that is not a text character is consumed without inserting anything.
        if (!gui::IsTextChar(c)) return true;
        if (allSelected_) clearAll();
        const std::string piece = gui::Utf8Of(c);
        // Inserting is refused beyond kMaxPathBytes. If the whole path was selected, it has
        // already been cleared by then.
        if (edit_.size() + piece.size() > kMaxPathBytes) return true;
        edit_.insert(caret_, piece);
        caret_ += piece.size();
        break;
    }
    }
    // Only keys whose virtual code is not space clear the whole-path selection. A key without a
    // virtual code, such as a typed letter or Control+A, keeps what the switch set.
    if (key.virt != 0 && key.virt != vst::VKEY_SPACE) allSelected_ = false;
    invalidate(path_);
    return true;
}

// ---- drawing ----

void LegacyChooserView::drawPath(gui::CDrawContext* context) {
    look::Field(context, path_);
    CRect inner = path_;
    inner.inset(6, 1);
    look::UseFont(context, kFont);
    // Drawing is clipped to the field's inside within any existing clip, and that clip is put back
    // afterwards so later drawing is not cut off.
    const bool hadClip = context->hasClipRect();
    const CRect keepClip = context->getClipRect();
    CRect clip = inner;
    clip.bound(keepClip);
    context->setClipRect(clip);
    context->setFontColor(look::kFieldText);
    if (!editing_) {
        // ElideFront keeps the end of a long path, the part nearest the file.
        context->drawUtf8(gui::ElideFront(context, Shown(target()), inner.width()), inner, gui::kLeftText);
    } else {
        const std::string before = Shown(edit_.substr(0, caret_));
        const std::string all = Shown(edit_);
        const double caretX = context->utf8Width(before);
        const double width = context->utf8Width(all);
        const double room = inner.width() - 2;
        // The text shifts left only as far as needed to keep the caret in view. Example: caretX
        // 350 with room 300 scrolls by 50.
        const double scroll = caretX > room ? caretX - room : 0.0;
        const CCoord x0 = inner.left - CCoord(scroll);
        // Stored so that a click in the field can map its x position back to a caret position in
        // mouse.
        editOriginX_ = x0;
        if (allSelected_ && !edit_.empty()) {
            context->setFillColor(look::kAccentBright);
            context->fillRect(CRect(x0, inner.top + 3, x0 + CCoord(width) + 1, inner.bottom - 2));
        }
        context->drawUtf8(all, CRect(x0, inner.top, x0 + CCoord(width) + 8, inner.bottom), gui::kLeftText);
        const CCoord cx = x0 + CCoord(caretX);
        context->setFillColor(look::kFieldText);
        context->fillRect(CRect(cx, inner.top + 4, cx + 1, inner.bottom - 3));
    }
    if (hadClip) context->setClipRect(keepClip);
    else context->resetClipRect();
}

// Draws a faint rule across the row, then the note in dim italics.
void LegacyChooserView::drawNotShown(gui::CDrawContext* context, const CRect& row) {
    {
        look::Painter p(context);
        p.colour(look::kFieldShade);
        cairo_rectangle(p.cr(), row.left + 6, row.top, row.width() - 12, 1);
        cairo_fill(p.cr());
    }
    look::UseFont(context, kFont, gui::kItalicFace);
    context->setFontColor(look::kFieldDimText);
    const CRect text(row.left + 26, row.top, row.right - 4, row.bottom);
    const std::string line = noteLine();
    if (isListing()) {
        context->drawUtf8(line, text, gui::kLeftText);
        return;
    }
    // How to reach one of them, where there is room to say it.
    const std::string hint = line + " \u2014 type a name above to open one";
    context->drawUtf8(context->utf8Width(hint) <= text.width() ? hint : line, text, gui::kLeftText);
}

void LegacyChooserView::drawList(gui::CDrawContext* context) {
    look::Field(context, list_);
    {
        look::Painter p(context);
        p.box(track_, 3, look::kWindow, look::kKeyEdge);
        const CRect thumb = thumbRect();
        if (!thumb.isEmpty()) p.fill(thumb, 2.5, pressed_ == Part::kThumb ? look::kAccent : look::kKeyLight);
    }
    const bool hadClip = context->hasClipRect();
    const CRect keepClip = context->getClipRect();
    // Each row is clipped to itself, so a long name cannot spill into the next row.
    for (int32_t i = top_; i < top_ + linesShown() && i < lineCount(); ++i) {
        const CRect row = lineRect(i);
        CRect clip = row;
        clip.bound(keepClip);
        context->setClipRect(clip);
        // An index past the entries is the note line.
        if (i >= int32_t(entries().size())) {
            drawNotShown(context, row);
            continue;
        }
        const FolderEntry& e = entries()[size_t(i)];
        const bool selected = i == selection_;
        if (selected) {
            context->setFillColor(look::kAccentDeep);
            context->fillRect(row);
        }
        const CRect icon(row.left + 2, row.top, row.left + 22, row.bottom);
        const gui::CColor ink = selected ? look::kText : look::kFieldText;
        // Legacy files get the badge, other files the outline glyph, and folders and ".." the
        // folder glyph.
        if (e.kind == FolderEntry::kFile && e.legacy) {
            look::Badge(context, CPoint(icon.left + 9, icon.top + kRow / 2), 6, "V");
        } else if (e.kind == FolderEntry::kFile) {
            DrawFileGlyph(context, icon, selected ? look::kCaption : look::kFieldDimText);
        } else {
            DrawFolderGlyph(context, icon, selected ? look::kAccentBright : look::kFieldDimText);
        }
        const bool plain = e.kind == FolderEntry::kFile && !e.legacy;
        look::UseFont(context, kFont);  // the badge has a font of its own
        context->setFontColor(plain && !selected ? look::kFieldDimText : ink);
        context->drawUtf8(Shown(e.name), CRect(icon.right + 4, row.top, row.right - 4, row.bottom), gui::kLeftText);
    }
    if (hadClip) context->setClipRect(keepClip);
    else context->resetClipRect();
}

void LegacyChooserView::draw(gui::CDrawContext* context) {
    // The veil over the whole view dims the editor behind the panel.
    look::Veil(context, size, kVeilAlpha);
    look::DialogPanel(context, panel_, kTitle);
    look::UseFont(context, 12, gui::kBoldFace);
    context->setFontColor(look::kText);
    const CCoord headingTop = panel_.top + look::kTitleStrip + 8;
    context->drawUtf8(kHeading, CRect(path_.left, headingTop, path_.right, headingTop + 20), gui::kLeftText);
    drawPath(context);
    drawList(context);

    // A status message takes precedence over progress. When there is neither, the row explains
    // what the badge means.
    if (!status_.empty() || isListing()) {
        // A big folder fills in while the user looks: the line says so
        // until it is read.
        const std::string line =
            !status_.empty() ? status_ : "Reading the folder\u2026 " + Grouped(listing_.read()) + " entries so far";
        look::UseFont(context, 10);
        context->setFontColor(look::kCaption);
        context->drawUtf8(gui::ElideFront(context, line, statusRect_.width()), statusRect_, gui::kLeftText);
    } else {
        look::Badge(context, CPoint(statusRect_.left + 7, statusRect_.top + kButtonH / 2), 6, "V");
        look::UseFont(context, 10);
        context->setFontColor(look::kCaption);
        context->drawUtf8("looks like a legacy preset file",
                          CRect(statusRect_.left + 18, statusRect_.top, statusRect_.right, statusRect_.bottom),
                          gui::kLeftText);
    }
    look::Key(context, cancel_, "Cancel", false, pressed_ == Part::kCancel && inside_);
    look::Key(context, open_, "Open", true, pressed_ == Part::kOpen && inside_);
    // Marks the view clean now that it has been fully drawn.
    setDirty(false);
}

// ---- mouse and keys ----

void LegacyChooserView::mouse(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    // A buttons value of -1 means the buttons are read from the context.
    const int32_t b = buttons == -1 ? (context ? context->getMouseButtons() : 0) : buttons;
    if (!(b & gui::kLButton)) return;
    gui::CFrame* frame = getFrame();
    const bool doubleClick = frame && frame->isDoubleClick();
    // A double click opens a list entry; two or more clicks in the path field select the whole
    // path.
    const bool multiClick = frame && frame->clickCount() >= 2;
    pressed_ = Part::kNone;
    // A press elsewhere ends typing in the path field; Open acts on what the
    // field holds, typed or not.
    if (editing_ && !path_.pointInside(where) && !open_.pointInside(where)) endEditing();
    if (open_.pointInside(where)) {
        pressed_ = Part::kOpen;
        inside_ = true;
        invalidate(open_);
    } else if (cancel_.pointInside(where)) {
        pressed_ = Part::kCancel;
        inside_ = true;
        invalidate(cancel_);
    } else if (path_.pointInside(where)) {
        if (!editing_) {
            beginEditing();
        } else if (multiClick) {  // a double or triple click takes the whole path, for typing over
            allSelected_ = true;
            invalidate(path_);
        } else if (context) {
            // The caret to the nearest character boundary.
            look::UseFont(context, kFont);
            // Every character boundary is tried, and the one whose prefix width is nearest the
            // click wins. Example: widths 0, 7 and 14 with a click at 9 put the caret after the
            // first character, at distance 2 against 5.
            const double x = where.h - editOriginX_;
            size_t best = 0;
            double bestDistance = 1e30;
            for (size_t at = 0;;) {
                const double d = std::abs(context->utf8Width(Shown(edit_.substr(0, at))) - x);
                if (d < bestDistance) bestDistance = d, best = at;
                if (at >= edit_.size()) break;
                at += text::NextUtf8(edit_.data() + at, edit_.size() - at).length;
            }
            caret_ = best;
            allSelected_ = false;
            invalidate(path_);
        }
    } else if (thumbRect().pointInside(where)) {
        pressed_ = Part::kThumb;
        // The press's offset within the thumb, so dragging keeps the same point of the thumb under
        // the pointer.
        grab_ = where.v - thumbRect().top;
        invalidate(track_);
    } else if (track_.pointInside(where)) {
        // A click in the track above the thumb pages up one screen; below it, down one screen.
        scrollTo(top_ + (where.v < thumbRect().top ? -linesShown() : linesShown()));
    } else if (const int32_t line = lineAt(where); line >= 0) {
        // A double click opens the line only if the first click had already selected it, which
        // listMore keeps true as entries arrive.
        const bool again = line == selection_;
        select(line);
        pressed_ = Part::kList;
        if (doubleClick && again) activateLine(line);  // may close this chooser
    }
}

void LegacyChooserView::mouseMoved(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)context;
    (void)buttons;
    // The thumb's top maps linearly to top_, rounded to the nearest line by adding half the
    // travel. Example: travel 180, 90 scrollable lines and the thumb 91 pixels down give (8190 +
    // 90) / 180 = 46.
    if (pressed_ == Part::kThumb) {
        const int32_t n = lineCount(), shown = linesShown();
        const CCoord travel = track_.height() - thumbRect().height();
        if (n > shown && travel > 0)
            scrollTo(int32_t((int64_t(where.v - grab_ - track_.top) * (n - shown) + travel / 2) / travel));
    } else if (pressed_ == Part::kOpen || pressed_ == Part::kCancel) {
        // A button shows as pressed only while the pointer is over it.
        const bool inside = (pressed_ == Part::kOpen ? open_ : cancel_).pointInside(where);
        if (inside != inside_) {
            inside_ = inside;
            invalidate(pressed_ == Part::kOpen ? open_ : cancel_);
        }
    }
}

// The last move updates inside_. All press state is cleared and repainted before activate or
// cancel, since either may close the chooser, and nothing in the view is touched after them.
void LegacyChooserView::mouseUp(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    mouseMoved(context, where, buttons);
    const Part released = pressed_;
    const bool inside = inside_;
    pressed_ = Part::kNone;
    inside_ = false;
    invalidate(open_);
    invalidate(cancel_);
    invalidate(track_);
    // Releasing off the pressed button does nothing, so a press can be abandoned by dragging away.
    if (!inside) return;
    if (released == Part::kOpen) activate();  // may close this chooser
    else if (released == Part::kCancel) cancel();
}

bool LegacyChooserView::onKeyDown(const vst::VstKeyCode& key) {
    // While typing, every key goes to the path field.
    if (editing_) return editKey(key);
    const int32_t last = int32_t(entries().size()) - 1;
    switch (key.virt) {
    // Up with nothing selected goes to the last entry; Down from -1 selects 0.
    case vst::VKEY_UP: select(selection_ < 0 ? last : std::max(0, selection_ - 1)); break;
    case vst::VKEY_DOWN: select(selection_ + 1); break;
    case vst::VKEY_PAGEUP: select(std::max(0, selection_ - linesShown())); break;
    case vst::VKEY_PAGEDOWN: select(selection_ + linesShown()); break;
    case vst::VKEY_HOME: select(0); break;
    case vst::VKEY_END: select(last); break;
    case vst::VKEY_RETURN:
    case vst::VKEY_ENTER: activate(); break;  // may close this chooser
    case vst::VKEY_ESCAPE: cancel(); break;   // closes this chooser
    case vst::VKEY_BACK:
        if (folder_ != "/" && !entries().empty() && entries()[0].kind == FolderEntry::kParent) activateLine(0);
        break;
    // Tab starts typing a path; in editKey Tab ends it.
    case vst::VKEY_TAB: beginEditing(); break;
    default: break;
    }
    // Every key stops here: the editor behind the chooser hears of none.
    return true;
}

bool LegacyChooserView::onKeyUp(const vst::VstKeyCode& key) {
    (void)key;
    // Key releases are swallowed as well.
    return true;
}

// ---- the editor's chooser ----

OldPresetChooser::OldPresetChooser(gui::AEffGUIEditor* editor, Importer import, Boxes boxes)
    : editor_(editor), import_(std::move(import)), boxes_(std::move(boxes)) {}

// Close detaches the view and tells it to forget this owner, so the view never calls a destroyed
// chooser.
OldPresetChooser::~OldPresetChooser() { Close(); }

// A second Open does not make a new view; it raises the existing one.
int32_t OldPresetChooser::Open() {
    gui::CFrame* frame = editor_ ? editor_->getFrame() : nullptr;
    if (view_) {
        if (frame && view_->getFrame() == frame) {
            // To the top of the frame, and modal again if nothing else is.
            const bool wasModal = frame->getModalView() == view_;
            frame->removeView(view_, false);
            frame->addView(view_);
            if (wasModal || !frame->getModalView()) frame->setModalView(view_);
            frame->updateKeyboardFocusWanted();
        }
        return kChooserAlreadyOpen;
    }
    // Refused with no frame, a closed editor, or another modal view already up.
    if (!frame || !editor_->isOpen() || frame->getModalView()) return kChooserCannotShow;
    const CRect area = frame->getViewSize();
    // Example: a 600 by 300 frame gives w = min(520, 584) = 520 and h = min(380, 284) = 284; that
    // is at least 240, so the panel is shown centred.
    const CCoord w = std::min<CCoord>(kPanelW, area.width() - 2 * kMargin);
    const CCoord h = std::min<CCoord>(kPanelH, area.height() - 2 * kMargin);
    if (w < kMinPanelW || h < kMinPanelH) return kChooserCannotShow;
    const CCoord left = area.left + (area.width() - w) / 2, top = area.top + (area.height() - h) / 2;

    // The remembered folder is read from disk only on the first Open; after that lastFolder_
    // carries it.
    if (!lastFolderKnown_) {
        lastFolderKnown_ = true;
        lastFolder_ = RememberedFolder();
    }
    auto* view = new LegacyChooserView(area, CRect(left, top, left + w, top + h), this);
    // The last folder, else the nearest folder above it that still exists,
    // else the home folder (or the nearest above it).
    bool shown = false;
    // This loop stops before "/", so the root is tried only through the home fallback below, which
    // ends at "/" either way.
    if (!lastFolder_.empty())
        for (std::string f = ResolvePath("/", lastFolder_); !shown && f != "/"; f = ParentFolder(f))
            shown = view->showFolder(f);
    for (std::string f = HomeFolder(); !shown; f = ParentFolder(f)) {
        shown = view->showFolder(f);
        if (f == "/") break;
    }
    // view_ is also what marks the chooser as open for Open, Close and Chosen.
    view_ = gui::Share(view);  // ours, besides the frame's
    frame->addView(view);
    frame->setModalView(view);
    frame->updateKeyboardFocusWanted();  // typing reaches it wherever the pointer is
    return kChooserOpened;
}

void OldPresetChooser::Close() {
    if (!view_) return;
    // view_ is emptied first, so from here on Open and Chosen see the chooser as closed.
    const gui::Ref<LegacyChooserView> view = std::move(view_);
    // The folder shown is kept for the next Open.
    lastFolder_ = view->folder();
    // From here on the view no longer calls into this chooser, even if the frame keeps it alive.
    view->forgetOwner();
    view->stopListing();  // its folder is closed now, whoever still holds the view
    if (gui::CFrame* frame = view->getFrame()) {
        if (frame->getModalView() == view) frame->setModalView(nullptr);
        frame->removeView(view, true);
        // Only the frame the editor shows has a window to give typing back to.
        if (editor_ && frame == editor_->getFrame()) frame->updateKeyboardFocusWanted();
    }
}

void OldPresetChooser::Chosen(const std::string& path) {
    const std::string chosen = path;  // the caller's string may go with the view
    if (view_) lastFolder_ = view_->folder();
    // Without an importer, the choice is refused as not legacy.
    const int32_t code = import_ ? import_(chosen.c_str()) : kImportNotLegacy;
    if (code == kImportOk) {
        Close();
        // The next chooser, of this editor or of any other, starts where the
        // file was (a typed path may lead out of the folder shown).
        setLastFolder(ParentFolder(chosen));
        // Also written to disk, for the next session.
        RememberFolder(lastFolder_);
        return;
    }
    // Refused: nothing changed, the chooser stays for another pick, and a
    // box says why.
    char name[256] = {};
    // name gets the file's base name in the Mac OS Roman form that ImportErrorTexts quotes; when
    // that fails, the box names the file as "?".
    if (!platform::MacRomanBaseName(chosen.c_str(), name, sizeof name)) std::strcpy(name, "?");
    std::string message, explanation;
    ImportErrorTexts(code, name, &message, &explanation);
    if (boxes_) boxes_().Show(BoxKind::kOk, kTitle, message.c_str(), explanation.c_str(), nullptr);
}

// ---- the remembered folder ----

std::string RememberedFolder() {
    const std::string config = platform::UserConfigFolder(kConfigApp, false);
    if (config.empty()) return "";
    platform::FileBytes kept;
    // The limit allows the longest path RememberFolder writes plus its line end.
    if (platform::ReadWholeFile((config + "/" + kRememberedFolderFile).c_str(), kMaxPathBytes + 1, &kept) !=
        platform::kFileOk)
        return "";
    std::string folder(reinterpret_cast<const char*>(kept.bytes.get()), kept.size);
    // Only one trailing line end is removed.
    if (!folder.empty() && folder.back() == '\n') folder.pop_back();
    // Anyone may have written it: only an absolute path of an existing folder
    // is taken.
    if (folder.empty() || folder[0] != '/' || folder.find('\0') != std::string::npos) return "";
    folder = ResolvePath("/", folder);
    struct stat st;
    // A folder that no longer exists gives "", and Open then falls back to the home folder.
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? folder : "";
}

void RememberFolder(const std::string& folder) {
    // Follows the same rules as the reader: an empty, relative or overlong path is not written.
    if (folder.empty() || folder[0] != '/' || folder.size() > kMaxPathBytes) return;
    const std::string config = platform::UserConfigFolder(kConfigApp, true);
    if (config.empty()) return;  // no home, or a folder that cannot be made: nothing kept
    const std::string line = folder + "\n";
    (void)platform::WriteFileAtomically((config + "/" + kRememberedFolderFile).c_str(), line.data(), line.size());
}

}  // namespace vyk
