// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/collation.h"
#include "dictionary/text_store.h"

namespace darvelio {

struct CharacterRanks;

// Where sorted lines go, one after the other.
class LineSink {
public:
    virtual void Append(std::string_view line) = 0;
    // Appends the lines of a chain of the sink's store, taking its blocks over as they
    // are; the chain is empty afterwards.
    virtual void AppendChain(TextChain& chain) = 0;

protected:
    ~LineSink() = default;
};

// Appends lines to a chain.
class ChainSink final : public LineSink {
public:
    explicit ChainSink(TextChain& chain) : chain_(chain) {}
    void Append(std::string_view line) override { chain_.Append(line); }
    void AppendChain(TextChain& chain) override;

private:
    TextChain& chain_;
};

// Lines dealt by the rank of their characters at one depth: 256 chains, by rank;
// kUnknownCharacter for an unknown character, kEndOfText for the end of the line.
using RankChains = std::vector<TextChain>;

// Sorts chains of lines by the collation, as a radix sort by the ranks of their
// characters: each chain is dealt by the ranks at the next depth until it is small, and a small
// chain is sorted by its keys (Collation::Order where the keys can't decide). Each
// block goes back to the store as soon as its lines have moved on, to be written
// again. Lines whose rank can't decide at some depth go aside there, are sorted by
// the full rule and merged in. The sorter keeps the scratch memory of its sorts: one
// sorter for each thread that sorts, taking its blocks from store (a thread's own
// LocalBlocks where several threads sort into one store).
class ChainSorter {
public:
    ChainSorter(BlockSource& store, const Collation& collation);

    RankChains NewChains() const { return RankChains(256, TextChain(store_)); }
    // Appends line to chains by the rank of its character at depth; the ranks before
    // it are equal for all lines of chains.
    void Deal(RankChains& chains, std::string_view line, int depth) const;

    // Sorts chains into out; their lines have equal ranks before depth, and each the
    // rank of its chain at depth.
    void SortChains(RankChains& chains, int depth, LineSink& out);
    // The same, with the chains of known ranks sorted by sortKnown(sink) into the
    // sink, one after the other in rank order (as SortRanked does each).
    template <typename SortKnown>
    void SortChains(RankChains& chains, int depth, LineSink& out, SortKnown sortKnown);
    // Sorts chains[value] of the chains of a SortChains call at depth into out.
    void SortRanked(RankChains& chains, std::size_t value, int depth, LineSink& out);

    // A line of a small chain with its sort key.
    struct Slot {
        std::uint64_t high;
        std::uint64_t low;
        std::uint32_t place;  // block, offset (TextStore::kOffsetBits) and length (up to 255), packed; in the chain
    };

private:
    void SortChain(TextChain& chain, int depth, LineSink& out);
    void SortSmall(TextChain& chain, int depth, LineSink& out);
    // Sorts the lines of unknown rank and merges them with those of known ranks, sorted
    // already, into out.
    void MergeAside(TextChain& known, TextChain& unknown, int depth, LineSink& out);

    BlockSource& store_;
    const Collation& collation_;
    const CharacterRanks& ranks_;
    std::vector<Slot> slots_;  // kept from chain to chain, so that their memory is touched once
    std::vector<Slot> temp_;
};

template <typename SortKnown>
void ChainSorter::SortChains(RankChains& chains, int depth, LineSink& out, SortKnown sortKnown)
{
    TextChain& unknown = chains[kUnknownCharacter];
    if (unknown.Blocks().empty()) {
        sortKnown(out);
        return;
    }
    // Lines whose rank can't decide here may belong anywhere among the others: they
    // are sorted apart, and the two sorted chains merged by the full rule.
    TextChain known(store_);
    ChainSink knownSink(known);
    sortKnown(knownSink);
    MergeAside(known, unknown, depth, out);
}

}  // namespace darvelio
