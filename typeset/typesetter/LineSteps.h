#pragma once
// Inside the line interpreter: a source line with its leading bracket tag,
// what is left to do once the tag took effect, and the steps the tag rules
// share.
#include <vector>

#include <QString>
#include <QStringView>

#include "typeset/layout/LayoutContext.h"

class TTypesetter;

// The line read starts at start: a line whose leading tags leave the rest
// to be read as a line of its own is read on in place, neither copied nor
// normalised again for each tag.
struct TLineTag {
    QString line;         // normalised
    qsizetype start = 0;  // where the line being read starts
    QString tag;          // the leading tag's text; empty when there is none
    qsizetype pos = 0;    // just after the tag; start when there is none

    QString Rest() const { return line.mid(pos); }
    // The tag after its first n units (its argument).
    QString Argument(qsizetype n) const { return tag.mid(n); }
};

struct TLineStep {
    enum Kind { Done, Again, LayOut };
    Kind kind = Done;
    QString text;        // the text to lay out
    qsizetype from = 0;  // where the tag's line is interpreted again
    QString volumeName;  // 【JM…】

    static TLineStep Finished() { return {}; }
    // The tag's line from from on (not empty) interpreted as a line.
    static TLineStep Reprocess(qsizetype from) { return {Again, {}, from, {}}; }
    // Interprets the rest after the tag again when there is any.
    static TLineStep ReprocessRest(const TLineTag& tag)
    {
        return tag.pos < tag.line.size() ? Reprocess(tag.pos) : Finished();
    }
    static TLineStep Text(QString text) { return {LayOut, std::move(text), 0, {}}; }
};

// The first page of a run's text box, and the run's end: held columns
// flushed, the table padded to an even count with the covers.
void StartBody(TLayoutContext& text);
void FinishBody(TLayoutContext& context);

// Before a source line's tag is read: an empty line ends the paragraph
// (false, nothing more to do); otherwise a full page is left for a fresh
// column and the line-head mode cleared.
bool BeginSourceLine(TLayoutContext& context, QStringView line);
// The text of a line before it is laid out: inline titles converted, and a
// justified line's "【HH】" at its end cut off, setting the exempt flag.
void PrepareLineText(TLayoutContext& context, QString& text);

// 【TP…】: a whole-page picture on a cover, else a picture placed in the
// columns (now, or when room comes).
TLineStep PictureTag(TTypesetter& typesetter, TLineTag& tag);
// 【WZ…】: a text line of a cover page.
TLineStep CoverTextTag(TTypesetter& typesetter, TLineTag& tag);

// The spec "columns*height-start" of a picture tag under a box of the given
// columns and cells per column; every count at least 1, the picture inside
// the column.
TPendingPicture ParsePictureSpec(QStringView spec, int32_t columns, int32_t cells);

// The notes cut out of a laid-out line, set at their anchors: head notes in
// the head box, side notes collected beside their columns. Each leaves the
// page being filled and the text box's state as they were.
void SetHeadNotes(TTypesetter& typesetter, const std::vector<QString>& spans, const std::vector<THeadNoteMark>& marks);
void SetSideNotes(TTypesetter& typesetter, const std::vector<QString>& spans, const std::vector<TSideNoteMark>& marks);
