#include "drawing/clock_caption.h"

#include "model/pc_mask.h"
#include "model/set_class.h"

std::vector<std::string> clockCaption(PitchMask set) {
    const PcMask mask = static_cast<PcMask>(set.bits());
    if (mask == 0)
        return {};
    const SetClassIdentity identity = identifySetClass(mask);
    return {
        "Tn-type " + identity.tnTypeName,
        "prime form " + compactText(identity.setClass->primeForm),
        "interval vector " + intervalVectorText(identity.setClass->vector),
    };
}
