#include "drawing/clock_command.h"

#include "commands/command_table.h"
#include "commands/report/error_scope.h"
#include "commands/report/json_report.h"
#include "commands/report/report_text.h"
#include "drawing/clock_caption.h"
#include "model/pitch_set.h"

namespace {

JsonObject pathOrNull(const std::string& path) {
    return path.empty() ? JsonObject(nullptr) : JsonObject(path);
}

// Reads the entry, writes the files and hands the trimmed entry and its set to `body`, which
// makes the report.
template <typename Body>
Outcome drawClock(const std::string& entry, const ClockRequest& request, Body&& body) {
    const std::string text = trimEntry(entry);
    if (text.empty())
        return refusalOf(commandInfo(CommandId::EnterSet));
    return withinErrorScope([&] {
        const PitchSet set(text);
        const PitchMask mask = PitchMask::fromSet(set);
        const std::vector<std::string> caption = clockCaption(mask);
        ClockDrawingOptions options;
        options.labels = request.labels;
        writeClockFaces({request.svgPath, request.pngPath}, mask, caption, request.size, options);
        return body(text, set);
    });
}

}  // namespace

Outcome drawClockFiles(const std::string& entry, const ClockRequest& request) {
    return drawClock(entry, request,
                     [](const std::string&, const PitchSet&) { return Outcome::report(""); });
}

Outcome drawClockFilesJson(const std::string& entry, const ClockRequest& request) {
    return drawClock(entry, request, [&](const std::string& text, const PitchSet& set) {
        std::vector<unsigned int> pcs;
        for (const PitchClass& p : set.elements)
            pcs.push_back(p.number);
        JsonObject out = JsonObject::object();
        out["entry"] = text;
        out["pcs"] = pcs;
        out["svg"] = pathOrNull(request.svgPath);
        out["png"] = pathOrNull(request.pngPath);
        out["size"] = request.size;
        return jsonReport(out);
    });
}
