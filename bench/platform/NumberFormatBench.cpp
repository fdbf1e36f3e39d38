/*
 * Times how long NumberFormat takes to turn numbers into text, over fixed sets of 1000 values from
 * a seeded generator, so every run formats the same numbers. values builds one set for each kind.
 * NumberToText runs toText over each kind and labels the run with it. NumberToExactText runs
 * toExactText over the full-digit set. Both report items processed per value formatted.
 */
#include "platform/NumberFormat.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// The kinds of value the documents and grids write: whole numbers, two decimals, results of
// arithmetic with all their digits, and extended values no double holds.
std::vector<long double> values(int kind)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> size(0, 10000);
    std::vector<long double> values;
    for (int i = 0; i < 1000; ++i) {
        const double v = size(random);
        switch (kind) {
        case 0: values.push_back(std::round(v)); break;
        case 1: values.push_back(std::round(v * 100) / 100); break;
        case 2: values.push_back(v); break;
        // The division is done in long double, so the quotient keeps whatever precision that type
        // has beyond a double.
        default: values.push_back(static_cast<long double>(v) / 3); break;
        }
    }
    return values;
}

void NumberToText(benchmark::State& state)
{
    const NumberFormat format;
    const std::vector<long double> numbers = values(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (long double value : numbers)
            benchmark::DoNotOptimize(format.toText(value));
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(numbers.size()));
    const char* labels[] = {"whole numbers", "two decimals", "all digits", "extended"};
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(NumberToText)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void NumberToExactText(benchmark::State& state)
{
    const NumberFormat format;
    const std::vector<long double> numbers = values(2);
    for (auto _ : state)
        for (long double value : numbers)
            benchmark::DoNotOptimize(format.toExactText(static_cast<double>(value)));
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(numbers.size()));
}
BENCHMARK(NumberToExactText)->Unit(benchmark::kMicrosecond);

}  // namespace
