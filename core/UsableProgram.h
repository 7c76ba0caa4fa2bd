// The one check every program passes on its way in (host chunks, legacy
// files, the factory table): afterwards every float of the record is a
// number and every slider in use has a range the host's values can move.
#pragma once

#include "record/SettingsRecord.h"

namespace vyk {

struct SyncSaves;

// Repairs what a program could not have been saved with, in place: a float
// that is not finite takes its field's neutral value (a slider value the
// nearest end of its range, 0 on a slider not in use), a slider in use gets
// a usable range (see MakeSliderRangeUsable), and so does a reversed range
// of one not in use. What it leaves, loading leaves as it is the next time:
// a program of finite values and usable ranges passes unchanged, bit for
// bit. Silent; touches nothing but the record.
void MakeProgramUsable(ourSettingsRecord& p);

// A slider range made usable: a minimum that is no number becomes 0; a
// maximum that is none, or not above the minimum, opens the range upward
// from it (1 above 0, twice a positive minimum, minus a negative one); a
// span beyond the float range is halved at both ends. The result holds
// finite ends, min < max, and a finite max - min.
void MakeSliderRangeUsable(float& lo, float& hi);

// The same for what a program's way back out of tempo sync gives it (its
// slider saves and entry units from a chunk): a slider's range and value
// count only together, as sync saves them, and then as a usable range with
// the value in it (the clamp every load makes); an entry unit that is no
// frequency unit counts as none, so the unit the module showed comes back.
// What it leaves, it leaves the next time.
void MakeSyncSavesUsable(SyncSaves& saves);

}  // namespace vyk
