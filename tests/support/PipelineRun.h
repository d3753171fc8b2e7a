#pragma once
// A text through the whole pipeline of the installed edition: typeset under
// a parameter set, then every shown page drawn onto a recording Dc at zoom
// 1, as the page view draws it. What a run gives is checked by the pipeline
// fuzz target and by the tests of its findings:
// - the pages stay within what the text can make (PagesBound);
// - where every tag of the text keeps its text, each Han character of the
//   text is on the pages once;
// - no glyph shows outside its page (one set outside it must be hidden by
//   the clip in force: the sheet's, or a box's within it);
// - where every tag of the text keeps its text and the box's fonts fit
//   their cells, each Han character and each punctuation mark of the text
//   that the punctuation mode draws (the stops and pauses its marks become
//   in the reading-mark modes) is drawn in a body column once, whole and
//   inside its page; the mark placement measures the installed faces;
// - there, in the modes where marks take cells of their own, no mark's ink
//   lies over a character's.
#include <cstdint>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

enum class TBiaoDianType : int32_t;
struct TPageTable;
struct TParaSet;
class TTypesetter;

struct TPipelineRun {
    QString text;
    int32_t pages = 0;
    int32_t textHan = -1;  // the text's Han characters; -1 when a tag may drop text
    int32_t pageHan = 0;   // those on the pages
    int32_t glyphsOutside = 0;  // visible outside the page
    QString firstOutside;       // the first of them, with where
    int32_t glyphsSetOutside = 0;  // set outside the page, hidden or not
    // The first character of the text not drawn visibly in the body as
    // often as the text holds it, with both counts; empty when all are.
    QString undrawn;
    int32_t glyphsOutsideFrame = 0;  // visible outside the frame's inner area
    QString firstOutsideFrame;
    // Body marks whose ink lies over a character's, where the box's fonts
    // fit their cells and marks take cells; the first of them, with where.
    int32_t marksOverCharacters = 0;
    QString firstMarkOverCharacter;
};

// The most pages a text of this length may make.
int32_t PagesBound(const QString& text);

// The text as the text reader gives its lines: a zero unit ends its line.
QString TextAsRead(const QString& text);
// Typesets the text (lines split at line ends) into the set, which gets the
// default style when it has none, and draws every shown page. A damage, when
// given, changes the typeset pages before they are drawn, as a damaged
// volume file would give them.
TPipelineRun RunPipeline(const QString& text, TParaSet& set, bool twoPage,
                         const std::function<void(TPageTable&)>& damage = {});

// The text as the text reader gives its lines: a zero unit ends its line.
QString TextAsRead(const QString& text);
// Typesets the text (lines split at line ends) into table under the set,
// which gets the default style when it has none, as RunPipeline does before
// it draws; what TypesetPages gave.
bool TypesetPipelineText(const QString& text, TParaSet& set, bool twoPage, TPageTable& table,
                         TTypesetter& typesetter);

// Han characters (the unified ideographs of the basic plane and extension
// A) in a text, tags <…> left out.
int32_t CountHan(const QString& text, bool skipTags);
// Whether every bracket tag of the text keeps its text in place: line-head
// raises and indents, justification, a column count, spacing runs, notes.
bool TagsKeepText(const QString& text);

// One input of the pipeline fuzz target, under the edition installed: a
// flags byte (bit 0 two-page display, bits 1-3 the number of layout
// values, bits 4-7 how many modes past the edition's own the punctuation mode
// is, modulo the modes), per value a
// field byte and five value bytes, then the text (UTF-8 after a byte with
// its low bit clear, else UTF-16LE). Nothing is run when a
// layout value is outside its range: the readers and dialogs refuse it. A
// value of a field the edition's files do not store is skipped.
std::optional<TPipelineRun> RunPipelineInput(const QByteArray& input);
// The punctuation mode an input's flags byte chooses.
TBiaoDianType PunctuationModeOf(uint8_t flags, TBiaoDianType editionDefault);
// The set (its one style with the input's values), text and display of an
// input; false when a layout value is outside its range.
bool ReadPipelineInput(const QByteArray& input, TParaSet& set, QString& text, bool& twoPage);
// What the run broke, empty when it held every rule.
QString PipelineFault(const TPipelineRun& run);
