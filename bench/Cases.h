#pragma once
// The benchmark cases of every file under bench/: each file adds its own
// with addCase, and the summary at the end prints each case's median and
// its ratio to its floor, measured in the same run.

#include <benchmark/benchmark.h>

#include <vector>

// A case held against another one measured in the same run, with the
// target in words.
struct Against {
    const char* floor;
    const char* target;
};

struct Case {
    const char* name;
    void (*run)(benchmark::State&);
    int repetitions;
    std::vector<Against> against = {};
    // A target that needs no floor (an absolute time), or nullptr.
    const char* target = nullptr;
};

// Every case added so far, in the order added.
std::vector<Case>& cases();
// Adds a case; returns anything, so that a file can add its cases when the
// program starts: static const int added = addCase({...});
int addCase(Case c);
