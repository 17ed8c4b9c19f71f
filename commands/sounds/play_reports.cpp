// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/sounds/play_commands.h"

#include "commands/command_table.h"
#include "commands/report/error_scope.h"
#include "commands/report/report_text.h"
#include "model/note_names.h"

namespace {

// Each form has an explanation printed above its key lines: kSetForm before both the chord line
// and the melody line, kRowForm before the melody line alone.
const char kSetForm[] =
    "As a set: the chord in close position from C4 upward in normal order, then its notes one\n"
    "by one.\n";
const char kRowForm[] = "As a row: its notes one by one, each in the octave from C4.\n";

// Writes the label, then a space and the name of each key, then ends the line; an empty key list
// leaves the label and the newline alone.
void appendKeys(MarkedText& out, const char* label, const std::vector<unsigned int>& keys) {
    out += label;
    for (const unsigned int key : keys) {
        out += ' ';
        out += keyName(key);
    }
    out += '\n';
}

const char* formName(PlayForm form) {
    return form == PlayForm::Row ? "row" : "set";
}

}  // namespace

// This is the shared front of every play command. A blank entry after trimming gets the play
// command's refusal. Otherwise the entry is parsed inside withinErrorScope, the busy state is
// announced, and the trimmed text and its subject go to `body`, whose outcome is returned.
Outcome playEntry(const std::string& entry, const BusyStart& busy,
                  const std::function<Outcome(const std::string&, const PlaySubject&)>& body) {
    const CommandInfo& info = commandInfo(CommandId::Play);
    const std::string text = trimEntry(entry);
    if (text.empty())
        return refusalOf(info);
    return withinErrorScope([&] {
        // Note names too, as the profile and the clock read them.
        const PlaySubject subject = subjectOfEntry(groupInCompactNotation(text));
        // A second check is needed because text that is not blank can still yield no pitch
        // classes, and that also gets the refusal.
        if (subject.pcs.empty())
            return refusalOf(info);
        // Busy is announced only once the entry has proved playable, so a refusal never starts it.
        announceBusy(busy, info.prompt.busy);
        return body(text, subject);
    });
}

// playJson and playToFiles share this object. "chord" holds the keys only for a set and is null
// for a row, while "melody" holds them for both forms.
JsonObject playDescription(const std::string& text, const PlaySubject& subject) {
    const std::vector<unsigned int> keys = subjectKeys(subject);
    JsonObject out = JsonObject::object();
    out["entry"] = text;
    out["form"] = formName(subject.form);
    out["pcs"] = subject.pcs;
    out["chord"] = subject.form == PlayForm::Set ? JsonObject(keys) : JsonObject(nullptr);
    out["melody"] = keys;
    return out;
}

// The text form is made of the header, the marked entry, the subject, then the form's explanation.
// A set gets a chord line, and every entry gets a melody line.
Outcome playReport(const CommandInfo& info, const std::string& entry, const BusyStart& busy) {
    return playEntry(entry, busy, [&](const std::string& text, const PlaySubject& subject) {
        const std::vector<unsigned int> keys = subjectKeys(subject);
        MarkedText out(info.report.header);
        // The entry as typed: a row in its order, a set in the order it was typed in.
        if (subject.form == PlayForm::Row)
            out.appendMarked(text, subject.pcs, MarkKind::Row);
        else
            out.appendMarked(text, PcSequence::of(PitchSet(groupInCompactNotation(text))));
        out.setSubject(subject.pcs);
        out += " ]...\n\n";
        if (subject.form == PlayForm::Set) {
            out += kSetForm;
            appendKeys(out, "chord  :", keys);
        } else {
            out += kRowForm;
        }
        appendKeys(out, "melody :", keys);
        out += kReportSeparator;
        return std::move(out).report();
    });
}

// The JSON form is the bare description; unlike playToFiles it adds no tempo, program or file
// fields.
Outcome playJson(const CommandInfo&, const std::string& entry, const BusyStart& busy) {
    return playEntry(entry, busy, [](const std::string& text, const PlaySubject& subject) {
        return jsonReport(playDescription(text, subject));
    });
}
