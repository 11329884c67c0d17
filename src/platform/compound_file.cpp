// libgsf and GLib only: their headers clash with Qt's keywords, so nothing of Qt is included here.
#include "platform/compound_file.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace CompoundFile {
namespace {

const char kStreamName[] = "Contents";
const char kUpperStreamName[] = "CONTENTS";
const unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::size_t kChunk = 64 * 1024;

// Warnings and criticals from libgsf and GLib mean the container is damaged; they are counted, never
// printed and never fatal.
std::atomic<unsigned> g_complaints{0};

void Swallow(const gchar*, GLogLevelFlags, const gchar*, gpointer) {
    ++g_complaints;
}

void InitOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        const auto levels =
            static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);
        for (const char* domain : {"libgsf", "libgsf:msole", "GLib", "GLib-GObject", "GLib-GIO"})
            g_log_set_handler(domain, levels, Swallow, nullptr);
        g_log_set_default_handler(Swallow, nullptr);
        gsf_init();
    });
}

// True when `name` is the stream's name in other letter case (compared in upper case, as the format does).
bool SameName(const char* name) {
    if (!g_utf8_validate(name, -1, nullptr))
        return false;
    gchar* upper = g_utf8_strup(name, -1);
    const bool same = upper && std::strcmp(upper, kUpperStreamName) == 0;
    g_free(upper);
    return same;
}

// Unreferences a GObject when the scope ends.
template <class T> struct Ref {
    T* p = nullptr;
    explicit Ref(T* object) : p(object) {}
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref() {
        if (p)
            g_object_unref(p);
    }
};

bool ReadAll(GsfInput* input, gsf_off_t size, std::string& out) {
    out.clear();
    out.reserve(static_cast<std::size_t>(size));
    gsf_off_t left = size;
    while (left > 0) {
        const std::size_t n = left > gsf_off_t(kChunk) ? kChunk : static_cast<std::size_t>(left);
        const guint8* data = gsf_input_read(input, n, nullptr);
        if (!data)
            return false;
        out.append(reinterpret_cast<const char*>(data), n);
        left -= gsf_off_t(n);
    }
    return true;
}

// The index of the stream among the root's entries, or -1. Compound-file names compare without regard to
// case, so "CONTENTS" written by another program is the same stream; an exact match wins.
int FindStream(GsfInfile* storage, int entries) {
    int found = -1;
    for (int i = 0; i < entries; ++i) {
        const char* name = gsf_infile_name_by_index(storage, i);
        if (!name)
            continue;
        if (std::strcmp(name, kStreamName) == 0)
            return i;
        if (found < 0 && SameName(name))
            found = i;
    }
    return found;
}

ReadStatus ReadWithGsf(const std::string& file, std::string& contents) {
    Ref<GsfInput> input(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(file.data()), gsf_off_t(file.size()), FALSE));
    if (!input.p)
        return ReadStatus::Damaged;
    GError* error = nullptr;
    Ref<GsfInfile> storage(gsf_infile_msole_new(input.p, &error));
    if (error)
        g_error_free(error);
    if (!storage.p)
        return ReadStatus::Damaged;
    const int entries = gsf_infile_num_children(storage.p);
    if (entries <= 0)
        return ReadStatus::NoContents;
    const int index = FindStream(storage.p, entries);
    if (index < 0)
        return ReadStatus::Damaged;
    Ref<GsfInput> stream(gsf_infile_child_by_index(storage.p, index));
    if (!stream.p)
        return ReadStatus::Damaged;
    // A storage of that name is not the stream.
    if (GSF_IS_INFILE(stream.p) && gsf_infile_num_children(GSF_INFILE(stream.p)) >= 0)
        return ReadStatus::Damaged;
    const gsf_off_t size = gsf_input_size(stream.p);
    if (size < 0 || std::size_t(size) > file.size())
        return ReadStatus::Damaged;
    return ReadAll(stream.p, size, contents) ? ReadStatus::Ok : ReadStatus::Damaged;
}

} // namespace

ReadStatus ReadContents(const std::string& file, std::string& contents) {
    contents.clear();
    if (file.size() < sizeof kSignature || std::memcmp(file.data(), kSignature, sizeof kSignature) != 0)
        return ReadStatus::NotCompound;
    if (file.size() > kMaxFileSize)
        return ReadStatus::Damaged;
    InitOnce();
    const unsigned before = g_complaints.load();
    ReadStatus status = ReadWithGsf(file, contents);
    if (g_complaints.load() != before)
        status = ReadStatus::Damaged;
    if (status != ReadStatus::Ok)
        contents.clear();
    return status;
}

bool WriteContents(const std::string& contents, std::string& file) {
    InitOnce();
    file.clear();
    Ref<GsfOutput> sink(gsf_output_memory_new());
    if (!sink.p)
        return false;
    bool ok = false;
    {
        Ref<GsfOutfile> storage(gsf_outfile_msole_new(sink.p));
        if (!storage.p)
            return false;
        Ref<GsfOutput> stream(gsf_outfile_new_child(storage.p, kStreamName, FALSE));
        if (!stream.p)
            return false;
        ok = gsf_output_write(stream.p, contents.size(), reinterpret_cast<const guint8*>(contents.data()));
        ok = gsf_output_close(stream.p) && ok;
        ok = gsf_output_close(GSF_OUTPUT(storage.p)) && ok;
    }
    if (!ok)
        return false;
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.p));
    const gsf_off_t size = gsf_output_size(sink.p);
    if (!bytes || size <= 0)
        return false;
    file.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    return true;
}

} // namespace CompoundFile
