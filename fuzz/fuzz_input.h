#pragma once
// FuzzInput: the fuzzer's bytes read as doubles. Random bit patterns alone
// seldom hit the values where the arithmetic turns (zero, the largest double,
// the half-turn limits of the coax search), so a selector byte before each
// number picks either the next eight bytes as they are, an entry of a table of
// such values, or a neighbour of one a few units in the last place away.
//
//   selector 0x00-0x7f: the next 8 bytes, little-endian, any bits
//   selector 0x80-0xbf: kSpecialValues[selector - 0x80] (modulo its size)
//   selector 0xc0-0xff: kSpecialValues[next byte], its bit pattern moved by
//                       selector - 0xe0 (-32 to +31)
//
// Bytes past the end read as zero, so a short input still gives every number.

#include <cstddef>
#include <cstdint>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size);

    double TakeDouble();
    // The next byte as it is, zero past the end: counts and choices.
    std::uint8_t TakeByte();

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};
