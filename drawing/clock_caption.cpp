// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/clock_caption.h"

#include "model/set_class.h"

// The empty set returns before identifySetClass is reached. All three lines come from one
// identification of the set.
std::vector<std::string> clockCaption(PitchMask set) {
    if (set.empty())
        return {};
    const SetClassIdentity identity = identifySetClass(set);
    return {
        "Tn-type " + identity.tnTypeName,
        "prime form " + identity.setClass->primeForm.print(),
        "interval vector " + intervalVectorText(identity.setClass->vector),
    };
}
