// The record beside a kept file (the emboldened member's): its mark, size,
// checksum and stamp. What is read survives writing and reading again.
#include "FuzzTarget.h"

#include <QFile>
#include <QTemporaryDir>

#include "platform/KeptFile.h"

// the record's text
void FuzzOne(FuzzInput input)
{
    const std::optional<QByteArray> written = RewrittenKeptFileRecord(input.RestBytes());
    if (written)
        RequireSameBytes(*written, RewrittenKeptFileRecord(*written).value_or(QByteArray()), "kept-file record");
}

void WriteSeeds(SeedWriter& seeds)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("member.ttf"));
    for (const QByteArray& data : {QByteArray(), QByteArray(1000, 'x')}) {
        KeepFile(path, data);
        QFile record(KeptFileRecordPath(path));
        if (record.open(QIODevice::ReadOnly))
            seeds.Add(QStringLiteral("record-%1").arg(data.size()), record.readAll());
    }
}
