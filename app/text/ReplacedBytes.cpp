/*
 * Keeps in g_ReplacedTextLines, per absolute path, the first line on which a read replaced bytes,
 * and words the messages and the save question from it. A missing entry and 0 both mean nothing
 * was replaced.
 */
#include "app/text/ReplacedBytes.h"

#include <QDir>
#include <QFileInfo>

#include "app/AppGlobals.h"
#include "platform/Prompter.h"

using namespace Qt::StringLiterals;

namespace {

// Keyed by absolute path, so a relative path and its absolute form share one entry.
QString KeyOf(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

void NoteTextRead(const QString& path, int32_t firstReplacedLine)
{
    // A clean read (0 or less) drops any earlier note, so a text read again whole is no longer
    // flagged.
    if (firstReplacedLine > 0)
        g_ReplacedTextLines[KeyOf(path)] = firstReplacedLine;
    else
        ForgetReplacedBytes(path);
}

int32_t ReplacedLineOf(const QString& path)
{
    const auto found = g_ReplacedTextLines.find(KeyOf(path));
    return found == g_ReplacedTextLines.end() ? 0 : found->second;
}

void ForgetReplacedBytes(const QString& path) { g_ReplacedTextLines.erase(KeyOf(path)); }

void TellReplacedBytes(const QString& path)
{
    if (const int32_t line = ReplacedLineOf(path))
        TellUser(u"預處理文本文件中有無法識別的字節，讀入時已替換：%1\n首見於第%2行。"_s.arg(Shown(path)).arg(line));
}

bool AskSaveOverReplacedBytes(const QString& path)
{
    const int32_t line = ReplacedLineOf(path);
    // Nothing replaced: the save goes ahead without a question.
    if (line == 0)
        return true;
    const QString question = u"%1\n讀入時有無法識別的字節（首見於第%2行），已替換，保存後原來的字節不能恢復。\n是否仍然保存？"_s;
    return AskUser(question.arg(Shown(path)).arg(line), Prompter::Buttons::YesNo) == Prompter::Answer::Yes;
}

QString ReplacedTextEntry(const QString& path)
{
    const int32_t line = ReplacedLineOf(path);
    return line == 0 ? QString() : u"%1（首見於第%2行）"_s.arg(Shown(path)).arg(line);
}

void TellReplacedTexts(const QStringList& entries)
{
    if (!entries.isEmpty())
        TellUser(u"以下預處理文本文件中有無法識別的字節，讀入時已替換：\n"_s + entries.join(u'\n'));
}
