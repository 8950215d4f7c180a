#pragma once

// The measurement form's result fields, each with the text of a solution
// that Compute puts there.

#include <string>
#include <utility>
#include <vector>

#include "calc/bridge_solver.h"
#include "res/resource.h"

namespace quil::test {

// The nineteen (control id, text) pairs of `s`, which must outlive them.
inline std::vector<std::pair<unsigned, const std::string&>> ResultFieldTexts(
    const quil::LoadSolution& s) {
    return {
        {IDC_X1C, s.correctedText1},           {IDC_X2C, s.correctedText2},
        {IDC_X3C, s.correctedText3},           {IDC_ZAB_REAL, s.zabText.real},
        {IDC_ZAB_IMAG, s.zabText.imaginary},   {IDC_ZAB_MAG, s.zabText.magnitude},
        {IDC_ZAB_ANGLE, s.zabText.angle},      {IDC_ZBC_REAL, s.zbcText.real},
        {IDC_ZBC_IMAG, s.zbcText.imaginary},   {IDC_ZBC_MAG, s.zbcText.magnitude},
        {IDC_ZBC_ANGLE, s.zbcText.angle},      {IDC_ZAC_REAL, s.zacText.real},
        {IDC_ZAC_IMAG, s.zacText.imaginary},   {IDC_ZAC_MAG, s.zacText.magnitude},
        {IDC_ZAC_ANGLE, s.zacText.angle},      {IDC_ZNET_REAL, s.znetText.real},
        {IDC_ZNET_IMAG, s.znetText.imaginary}, {IDC_ZNET_MAG, s.znetText.magnitude},
        {IDC_ZNET_ANGLE, s.znetText.angle},
    };
}

}  // namespace quil::test
