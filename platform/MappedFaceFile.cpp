/*
 * Finds the font file that holds a face and reads its tables in place. Each file fontconfig lists
 * for the face's family is mapped read-only, and its table directory for the listed collection
 * member is read as views. The first file whose head and maxp tables equal the face's own is kept.
 * The returned tables own their mapping through a shared pointer, so the file stays mapped as long
 * as the tables can be reached.
 */
#include "platform/MappedFaceFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fontconfig/fontconfig.h>

#include <utility>
#include <vector>

#include <QRawFont>

namespace {

// A font file mapped read-only for as long as it lives.
class Mapping {
public:
    explicit Mapping(const QByteArray& path)
    {
        // Any failure (open, stat, an empty file, mmap) leaves data_ null, and View then gives an
        // empty view.
        const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat info {};
        if (fstat(fd, &info) == 0 && info.st_size > 0) {
            void* data = mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (data != MAP_FAILED) {
                data_ = data;
                size_ = size_t(info.st_size);
            }
        }
        // The descriptor is closed at once: a mapping stays valid after its file is closed.
        close(fd);
    }
    ~Mapping()
    {
        if (data_)
            munmap(data_, size_);
    }
    // Not copyable, since each copy would unmap the same pages.
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;

    QByteArrayView View() const { return {static_cast<const char*>(data_), qsizetype(size_)}; }

private:
    void* data_ = nullptr;
    size_t size_ = 0;
};

// Tables that are views into the mapping they keep.
struct MappedTables : SfntTables {
    std::shared_ptr<const Mapping> mapping;
};

struct FaceFile {
    QByteArray path;
    int32_t index = 0;
};

// The files and collection members fontconfig lists for the family.
std::vector<FaceFile> ListedFiles(const QString& family)
{
    std::vector<FaceFile> files;
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        // A pattern without an index keeps 0, the first face of the file.
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        // The high bits name an instance of a variable face.
        files.push_back({QByteArray(reinterpret_cast<const char*>(file)), index & 0xFFFF});
    }
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

}  // namespace

std::shared_ptr<const SfntTables> MappedFaceTables(const QRawFont& face, const QByteArray& head, const QByteArray& maxp)
{
    // An empty table could never tell two files apart, so no file is searched for it.
    if (head.isEmpty() || maxp.isEmpty())
        return nullptr;
    for (const FaceFile& file : ListedFiles(face.familyName())) {
        auto mapping = std::make_shared<const Mapping>(file.path);
        const QByteArrayView bytes = mapping->View();
        const qsizetype directory = SfntFaceDirectory(bytes, file.index);
        SfntTables tables = ReadSfntFile(bytes, directory, SfntRead::Views);
        // A file that does not match is unmapped when its mapping goes out of scope at the end of
        // the pass.
        if (tables["head"] != head || tables["maxp"] != maxp)
            continue;
        auto mapped = std::make_shared<MappedTables>();
        mapped->byTag = std::move(tables.byTag);
        mapped->mapping = std::move(mapping);
        return mapped;
    }
    return nullptr;
}
