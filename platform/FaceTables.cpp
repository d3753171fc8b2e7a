/*
 * Keeps the sfnt tables of recently used faces for the whole process, in a mutex-guarded list
 * ordered by last use. KeptFaceTables keys a face by its names, weight, style and raw head and
 * maxp bytes, and on a hit moves that entry to the back. On a miss it reads the tables outside the
 * lock, mapped from the face's file when possible or else copied through Qt, then appends them and
 * drops the front entry past kKeptFaceTables. ForgetFaceTables empties the list.
 */
#include "platform/FaceTables.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include <QRawFont>

#include "platform/MappedFaceFile.h"

namespace {

// Only the copy path uses these; a tag the face lacks comes back empty and is left out.
const char* const kTags[] = {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cvt ", "fpgm", "prep", "name", "OS/2", "post"};

struct Kept {
    QByteArray key;
    std::shared_ptr<const SfntTables> tables;
};

// Most recently asked for last.
struct Cache {
    std::mutex lock;
    std::vector<Kept> faces;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

// The raw head and maxp bytes end the key, so same-named faces of another revision or glyph count
// get their own entry.
QByteArray KeyOf(const QRawFont& face, const QByteArray& head, const QByteArray& maxp)
{
    return face.familyName().toUtf8() + '\n' + face.styleName().toUtf8() + '\n' + QByteArray::number(face.weight()) +
           '\n' + QByteArray::number(int(face.style())) + '\n' + head + maxp;
}

// From the face's own file when fontconfig knows it, else copied out
// through Qt.
std::shared_ptr<const SfntTables> ReadTables(const QRawFont& face, const QByteArray& head, const QByteArray& maxp)
{
    if (std::shared_ptr<const SfntTables> mapped = MappedFaceTables(face, head, maxp))
        return mapped;
    auto tables = std::make_shared<SfntTables>();
    for (const char* tag : kTags)
        if (QByteArray table = face.fontTable(tag); !table.isEmpty())
            (*tables)[tag] = std::move(table);
    return tables;
}

}  // namespace

std::shared_ptr<const SfntTables> KeptFaceTables(const QRawFont& face)
{
    if (!face.isValid())
        return nullptr;
    const QByteArray head = face.fontTable("head");
    const QByteArray maxp = face.fontTable("maxp");
    const QByteArray key = KeyOf(face, head, maxp);
    Cache& cache = TheCache();
    {
        const std::lock_guard<std::mutex> hold(cache.lock);
        const auto found = std::find_if(cache.faces.begin(), cache.faces.end(), [&](const Kept& kept) { return kept.key == key; });
        if (found != cache.faces.end()) {
            // Rotating the hit to the back keeps the least recently used entry at the front, where
            // eviction takes it.
            std::rotate(found, found + 1, cache.faces.end());
            return cache.faces.back().tables;
        }
    }
    // Read outside the lock: it is the long part.
    std::shared_ptr<const SfntTables> tables = ReadTables(face, head, maxp);
    const std::lock_guard<std::mutex> hold(cache.lock);
    cache.faces.push_back({key, tables});
    // With eight kept, a ninth face drops the front entry; callers still holding its shared_ptr
    // keep those tables alive.
    if (cache.faces.size() > kKeptFaceTables)
        cache.faces.erase(cache.faces.begin());
    return tables;
}

void ForgetFaceTables()
{
    Cache& cache = TheCache();
    const std::lock_guard<std::mutex> hold(cache.lock);
    cache.faces.clear();
}
