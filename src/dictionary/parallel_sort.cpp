// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/parallel_sort.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/platform.h"

namespace darvelio {

namespace {

// The ranges of one sort: which chains are to be sorted, the sorted ones, and the
// workers that sort them.
class Ranges {
public:
    Ranges(TextStore& store, const Collation& collation, RankChains& chains)
        : store_(store), collation_(collation), chains_(chains)
    {
        for (std::size_t value = kEndOfText; value < chains.size(); ++value) {
            if (!chains[value].Blocks().empty())
                values_.push_back(value);
        }
        sorted_.assign(values_.size(), TextChain(store));
        done_.assign(values_.size(), false);
    }

    // Stops the workers after the ranges they are sorting, and waits for them.
    ~Ranges()
    {
        stop_ = true;
        for (std::thread& worker : workers_)
            worker.join();
    }

    std::size_t Count() const { return values_.size(); }

    // Starts up to threads workers, as many as the system lets start (its threads, or
    // its memory for their stacks, may run out); gives how many started.
    std::size_t Start(unsigned threads)
    {
        try {
            for (unsigned worker = 0; worker < threads; ++worker)
                workers_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            // The workers that started sort all ranges between them.
        }
        return workers_.size();
    }

    // Appends the ranges to out in order, each when it is sorted, their blocks as they
    // are; rethrows what failed in a worker.
    void WriteTo(LineSink& out)
    {
        for (std::size_t range = 0; range < values_.size(); ++range) {
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return done_[range] || error_; });
                if (error_)
                    std::rethrow_exception(error_);
            }
            out.AppendChain(sorted_[range]);
        }
    }

    // Sorts the next range not taken yet, until none is left; also on the calling
    // thread, where no worker could start.
    void Work()
    {
        try {
            LocalBlocks blocks(store_);
            ChainSorter sorter(blocks, collation_);
            while (!stop_) {
                const std::size_t range = next_++;
                if (range >= values_.size())
                    return;
                TextChain sorted(blocks);
                ChainSink sink(sorted);
                sorter.SortRanked(chains_, values_[range], 0, sink);
                const std::lock_guard lock(mutex_);
                sorted_[range].Blocks().swap(sorted.Blocks());
                done_[range] = true;
                changed_.notify_all();
            }
        } catch (...) {
            stop_ = true;
            const std::lock_guard lock(mutex_);
            if (!error_)
                error_ = std::current_exception();
            changed_.notify_all();
        }
    }

private:
    TextStore& store_;
    const Collation& collation_;
    RankChains& chains_;
    std::vector<std::size_t> values_;  // of the chains with lines, in rank order
    RankChains sorted_;                // the lines of chains_[values_[i]] in order, once done_[i]
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;  // over done_ and error_
    std::condition_variable changed_;
    std::vector<bool> done_;
    std::exception_ptr error_;
    std::vector<std::thread> workers_;
};

}  // namespace

void SortRankedInParallel(TextStore& store, const Collation& collation, RankChains& chains, unsigned threads,
                          LineSink& out)
{
    {
        Ranges ranges(store, collation, chains);
        if (ranges.Start(static_cast<unsigned>(std::min<std::size_t>(threads, ranges.Count()))) == 0)
            ranges.Work();
        ranges.WriteTo(out);
    }
    // The workers' scratch memory, freed as they ended, would stay with their threads'
    // heaps for the rest of the run.
    platform::ReturnFreeHeapMemory();
}

}  // namespace darvelio
