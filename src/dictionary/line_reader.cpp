// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/line_reader.h"

#include <algorithm>

#include "dictionary/file_reading.h"

namespace darvelio {

LineReader::LineReader(OpenedFile& file) : file_(&file), expectedSize_(file.Size() + 1)
{
}

LineReader::LineReader(std::string_view bytes) : memory_(bytes), expectedSize_(bytes.size() + 1)
{
}

LineReader::~LineReader() = default;

std::size_t LineReader::ReadSource(char* into, std::size_t capacity)
{
    if (file_)
        return file_->Read(into, capacity);
    // For memory, at most capacity bytes are copied and then dropped from memory_, so the next
    // call continues after them. It returns 0 once all are taken.
    const std::size_t taken = std::min(capacity, memory_.size());
    if (taken == 0)
        return 0;
    std::memcpy(into, memory_.data(), taken);
    memory_.remove_prefix(taken);
    return taken;
}

void LineReader::Reserve(std::size_t bytes)
{
    if (capacity_ >= filled_ + bytes)
        return;
    // Doubling keeps the copying of a growing line linear. For example, capacity 16 with 10
    // filled, asking 20 more, gives max(32, 30) = 32.
    const std::size_t capacity = std::max(capacity_ * 2, filled_ + bytes);
    // Only the filled prefix is copied. The rest stays unset until reads write it.
    auto text = std::make_unique_for_overwrite<char[]>(capacity);
    if (filled_ > 0)
        std::memcpy(text.get(), text_.get(), filled_);
    text_ = std::move(text);
    capacity_ = capacity;
}

bool LineReader::Fill()
{
    if (ended_)
        return false;
    // A piece, and no more than the text that can be left: a small file takes little.
    const std::size_t piece = std::min(kPieceSize, expectedSize_ + 8);

    if (!started_) {
        // The mark is decided on the first three bytes, or on all of a shorter file.
        started_ = true;
        Reserve(piece + 8);
        char head[3];
        std::size_t got = 0;
        // A read may return fewer bytes than asked for, so the loop stops only at three bytes or
        // at the end of the source.
        for (std::size_t more; got < sizeof head && (more = ReadSource(head + got, sizeof head - got)) > 0;)
            got += more;
        const std::string_view headBytes(head, got);
        const TextEncoding encoding = DetectEncoding(headBytes);
        const std::string_view rest = headBytes.substr(MarkLength(encoding));
        if (encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian) {
            decoder_ = std::make_unique<Utf16Decoder>(encoding == TextEncoding::Utf16BigEndian);
            raw_ = std::make_unique_for_overwrite<char[]>(piece);
            filled_ += decoder_->Decode(rest, text_.get() + filled_);
        } else {
            std::memcpy(text_.get() + filled_, rest.data(), rest.size());
            filled_ += rest.size();
        }
        // Fewer than three bytes means the source has ended, so the decoder is finished now; no
        // later Fill would do it.
        if (got < sizeof head) {
            ended_ = true;
            if (decoder_)
                filled_ += decoder_->Finish(text_.get() + filled_);
        }
        return true;
    }

    if (!decoder_) {
        Reserve(piece);
        // The read fills all the free room, which is at least a piece. A read of 0 bytes marks the
        // end.
        const std::size_t got = ReadSource(text_.get() + filled_, capacity_ - filled_);
        filled_ += got;
        ended_ = got == 0;
        return got > 0;
    }
    // Room is made for the most that decoding a whole piece of raw bytes can yield.
    Reserve(Utf16Decoder::MaximalOutput(piece));
    const std::size_t got = ReadSource(raw_.get(), piece);
    if (got == 0) {
        ended_ = true;
        // The decoder may still hold part of a unit. Finish writes what it yields, and the result
        // is true only if that added text.
        const std::size_t finished = decoder_->Finish(text_.get() + filled_);
        filled_ += finished;
        return finished > 0;
    }
    filled_ += decoder_->Decode(std::string_view(raw_.get(), got), text_.get() + filled_);
    return true;
}

}  // namespace darvelio
