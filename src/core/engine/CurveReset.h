#pragma once

#include <QStringList>
#include <optional>

class Analysis;

// When a change of the design head or shaft power is about to replace curve
// data the user entered (A144..A159 and the flow lock) with the defaults, the
// entries are remembered and a note on the curve views says that the curve
// data was reset, with an Undo button that brings the entries back once. Our
// own help beyond the original program, which replaces them silently; the
// note is no message of the analysis.
//
// The note is shown twice, on the curve data view (CurveResetNote with its
// button CurveResetUndo) and under the curve chart of step 2
// (CurveResetNote2, CurveResetUndo2).
class CurveReset
{
public:
    explicit CurveReset(Analysis& analysis);

    // The curve data is about to be loaded with its defaults because the
    // system data changed: its entries are remembered when they are the
    // user's own, that is when they differ from the defaults last derived
    // (or came from a file).
    void aboutToReset();
    // The defaults are derived: the curve data as it now stands is what the
    // next reset compares with; the note shows when entries were remembered.
    void derived();
    // An analysis file was read: its curve data counts as the user's own.
    void fileRead();
    // A new analysis or a deliberate restore: nothing to keep, no note.
    void clear();

    // Brings the remembered entries back and computes again (once).
    void Undo();
    bool canUndo() const { return m_remembered.has_value(); }

    // The note's text in the language of the texts, when it shows.
    void retranslate();

private:
    struct Entries
    {
        QStringList texts; // A144..A159
        bool efficiencyIsInput = true; // LOCKA144 checked
    };
    enum class Baseline { Nothing, Defaults, File };

    Entries capture() const;
    // The entries a person types differ: the design flow or efficiency,
    // whichever is entered, and every other curve field but the design point's.
    static bool entriesDiffer(const Entries& a, const Entries& b);
    void showNote(bool shown);

    Analysis& m_analysis;
    Baseline m_baseline = Baseline::Nothing;
    Entries m_defaults;
    std::optional<Entries> m_remembered;
};
