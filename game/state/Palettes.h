#pragma once
// The colours an item can be worn in (assets/data/palettes.json): a table of swatches, numbered
// from 1 in the order the file lists them (new ones are only ever appended, so a number kept in
// a look or a code always means the same colour), and the palettes that offer them: the free one
// every player has and the ones the boutique sells, by their ids.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace palettes {

// How a colour sits on the item: plain paint, a metal that shines harder, or a glowing neon.
enum class Finish { Plain, Metallic, Neon };

struct Swatch {
    int number = 0;  // from 1
    std::string name;
    std::uint8_t r = 0, g = 0, b = 0;
    Finish finish = Finish::Plain;
};

struct Palette {
    std::string id, name;
    bool free = false;
    std::vector<int> swatches;  // swatch numbers, in the row's order
};

struct Table {
    std::vector<Swatch> swatches;  // number n at n − 1
    std::vector<Palette> palettes;
};

// Read once from data/palettes.json (any thread); empty when the file cannot be read (the
// start-up data check stops the game before that).
const Table& table();
// Replaces the table (tests); the file is not read afterwards.
void setForTests(Table t);

// Swatch `number`, nullptr for 0 or a number the table does not have.
const Swatch* swatch(int number);
int swatchCount();
const Palette* palette(std::string_view id);

// The table from a file's text; empty with `why` set when it is not a palettes table.
Table parse(std::string_view json, std::string* why);

}  // namespace palettes
