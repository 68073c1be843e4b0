// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// The middle of the figures of several rounds; the mean of the two middle ones for an even
// count.
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline double largest(const std::vector<double> &values) {
    return *std::max_element(values.begin(), values.end());
}

// Prints NAME_min, NAME_median and NAME_max of the rounds.
inline void printSpread(const std::string &name, const std::vector<double> &values) {
    std::printf("%s_min: %.3f\n", name.c_str(), *std::min_element(values.begin(), values.end()));
    std::printf("%s_median: %.3f\n", name.c_str(), median(values));
    std::printf("%s_max: %.3f\n", name.c_str(), largest(values));
}
