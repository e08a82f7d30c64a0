// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/chain_sort.h"

namespace darvelio {

// Sorts the chains of known ranks of a list's lines dealt by their first character's rank
// (chains[kEndOfText] on) into out in rank order, as ChainSorter::SortRanked sorts
// each, on threads worker threads. Each chain is a range of the sorted list of its
// own: a worker sorts it into a chain of its own, and this thread hands the ranges'
// blocks to out one after the other as they are done, while the workers sort the
// later ones. The store is shared, each worker keeping a few free blocks of it for
// itself (LocalBlocks); the workers' scratch memory is their own.
void SortRankedInParallel(TextStore& store, const Collation& collation, RankChains& chains, unsigned threads,
                          LineSink& out);

}  // namespace darvelio
