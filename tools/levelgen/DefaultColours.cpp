/*
 * Chooses up to three colours for a kind of object, mixing fixed shades with random ones from the
 * caller's Rng. defaultColours first draws a leaf and a bark shade, then its switch returns the
 * set for the kind, using pick for a short list, bright for the shared palette, or otherBright for
 * a palette colour that stands apart from a given one. The result depends on the order and number
 * of draws, so changing a list or adding a draw can change the colours a seed gives. colourways
 * samples defaultColours over fixed seeds to count a kind's distinct looks.
 */
#include "tools/levelgen/DefaultColours.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace ts::levelgen {

namespace {
// The list must not be empty: its last index, size - 1, is the upper bound of the draw. Adding a
// shade raises that bound, so the same seed may then land on another entry.
Rgb pick(Rng& r, std::initializer_list<uint32_t> list) {
  const uint32_t* p = list.begin();
  return hex(p[r.range(0, static_cast<int>(list.size()) - 1)]);
}

Rgb bright(Rng& r) { return r.pick(brightColours()); }

// Draws until the summed channel differences pass 0.6, at most eight times, so the number of draws
// used varies. Next to 0xF5A623, 0xE8453C is refused (13 + 97 + 25 = 135, and 135 / 255 = 0.53),
// while 0x4CAF50 passes (169 + 9 + 45 = 223, or 0.87).
Rgb otherBright(Rng& r, Rgb not1) {
  for (int i = 0; i < 8; ++i) {
    const Rgb c = bright(r);
    if (std::abs(c.r - not1.r) + std::abs(c.g - not1.g) + std::abs(c.b - not1.b) > 0.6) return c;
  }
  // Reached after eight refusals, so the loop cannot run on; this cream is not one of the
  // palette's colours.
  return {0.97, 0.96, 0.92};
}
}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid for
// callers that hold on to it.
const std::vector<Rgb>& brightColours() {
  static const std::vector<Rgb> colours = {hex(0xE8453C), hex(0xF5A623), hex(0xF8D12F), hex(0x4CAF50),
                                           hex(0x2D9CDB), hex(0x3F51B5), hex(0x9B51E0), hex(0xEC6FA5),
                                           hex(0x1ABC9C), hex(0xFFFFFF), hex(0x263238), hex(0x8D6E63)};
  return colours;
}

Colours defaultColours(Kind k, Rng& r) {
  // Both shades are drawn for every kind, though only Tree, Bush and PottedPlant use leaf and only
  // Tree and Pine use bark. Moving these draws into their cases would shift the random sequence
  // for the other kinds.
  const Rgb leaf = pick(r, {0x5DAA48, 0x4E9A3F, 0x72B84C, 0x3F8F4A, 0x88C057});
  const Rgb bark = pick(r, {0x8A5A3B, 0x7A4E33, 0x96694A});
  // Draws inside a braced list run left to right, so the first colour is drawn before the second;
  // as ordinary function arguments they would lose that order. A {} leaves its slot at Rgb's
  // default, black.
  switch (k) {
    case Kind::Tree: return {leaf, bark, pick(r, {0xE5493A, 0xF2A03D, 0xF7D44C, 0xF6B6C8})};
    case Kind::Pine: return {pick(r, {0x2F7D4F, 0x3B8C55, 0x2A6E52, 0x4A9460}), bark, {}};
    case Kind::Bush: return {leaf, {}, pick(r, {0xE5493A, 0xF6F0F8, 0xF7D44C, 0xC54BA4, 0x4166D5})};
    case Kind::Flower:
      return {pick(r, {0xF05D6C, 0xF7F3F0, 0xF7C948, 0xB266D9, 0x5B8DEF, 0xFF8A3D, 0xF49AC1}), hex(0x4F9A3C),
              pick(r, {0xF7C948, 0x8A4B1E, 0xF28C28})};
    case Kind::Tulip: return {pick(r, {0xE8384F, 0xF7B32B, 0xF26CA7, 0x9C4DCC, 0xF8F4EC}), hex(0x4F9A3C), {}};
    case Kind::Sunflower:
      return {pick(r, {0xF9C623, 0xF2A31B, 0xF7DA5E}), hex(0x4F9A3C), pick(r, {0x6B3E1E, 0x4A2A14})};
    case Kind::Mushroom: return {pick(r, {0xD93A2F, 0xB5793F, 0xE27A3C}), hex(0xF3E7D3), hex(0xFFFFFF)};
    case Kind::Fern: return {pick(r, {0x4F9A3C, 0x3E8A48, 0x67A83E}), {}, {}};
    case Kind::Seaweed: return {pick(r, {0x3E9A5A, 0x5BAF45, 0x2F8A6B}), pick(r, {0x7CC05A, 0x4FA36A}), {}};
    case Kind::Grass: return {pick(r, {0x5FAE45, 0x4E9F3D, 0x76BC4A}), {}, {}};
    case Kind::PottedPlant:
      return {leaf, pick(r, {0xC8643C, 0xE0E0E0, 0x3F7CC4, 0xE9B44C}), pick(r, {0xF05D6C, 0xF7C948, 0xFFFFFF})};
    case Kind::PalmTree: return {pick(r, {0x3E9A4A, 0x4DAA52}), hex(0xA0764C), hex(0x7A4E2D)};
    case Kind::Cow: return {hex(0xFAF7F2), pick(r, {0x2B2522, 0x7B4A2E}), hex(0xF2A9A2)};
    // White or creamy fleece; a black or a brown face.
    case Kind::Sheep: return {pick(r, {0xF6F1E7, 0xEADCC2}), pick(r, {0x2E2826, 0x4A3F3A}), {}};
    case Kind::Chicken: return {pick(r, {0xFFFFFF, 0xC7743A, 0xE9C37A}), pick(r, {0xE8E0D4, 0xA35A2A}), hex(0xE3342F)};
    case Kind::Bird: {
      // The second colour is computed from the first and takes no draw: 0x3B82D6 (59, 130, 214)
      // darkened by 0.25 becomes about (44, 98, 161). Bird therefore has at most five pairs.
      const Rgb c = pick(r, {0x3B82D6, 0xE34E3B, 0xF4C430, 0x5D4B8C, 0x48A868});
      return {c, darken(c, 0.25), hex(0xF5A623)};
    }
    case Kind::Owl: return {pick(r, {0x8A6342, 0x9C7A5B, 0x6D5A4B}), hex(0xE8D7BC), hex(0xF4B72C)};
    case Kind::Fox: {  // a red fox, a darker cross fox or a grey fox
      // One draw settles both colours, which keeps them matched: ways 0 and 1 go with 0xFBF4EA,
      // way 2 goes with 0xF2EFEA. Two separate picks could give six pairs instead of these three.
      const int way = r.range(0, 2);
      return {hex(way == 0 ? 0xE8782E : way == 1 ? 0xB8562A : 0x8E8882), hex(way == 2 ? 0xF2EFEA : 0xFBF4EA), {}};
    }
    case Kind::Rabbit: return {pick(r, {0xC9B29B, 0x9C8A7A, 0xF2EDE6, 0x8A6A50}), {}, hex(0xF2A9B5)};
    case Kind::Hedgehog: return {hex(0x6E5240), hex(0xE6CFAE), {}};
    case Kind::Cat: return {pick(r, {0xE8953C, 0x5B5B66, 0x2F2A2E, 0xD9CFC4}), hex(0xF4EDE4), hex(0xF2A9B5)};
    case Kind::Duck:
      return {pick(r, {0xF7D13B, 0xF5F2EA, 0x9A7452}), pick(r, {0xE9B828, 0xDCD6CC, 0x7C5D40}),
              pick(r, {0xF7D13B, 0x2F7D4F, 0xF5F2EA})};
    case Kind::Butterfly: {
      const Rgb c = pick(r, {0xF28C28, 0x4A90E2, 0xE85A9B, 0xF7D13B, 0x9B51E0});
      return {c, darken(c, 0.45), {}};
    }
    case Kind::Bee: return {hex(0xF7C530), hex(0x2A2420), {}};
    case Kind::Ladybug: return {hex(0xE2332B), hex(0x1E1A1A), {}};
    case Kind::Snail: return {pick(r, {0xD9894A, 0xC9A05A, 0xB46A8A}), hex(0xD9C7A8), {}};
    case Kind::Fish: {
      // The third colour is an independent pick from three, giving 18 full sets, but colourways
      // looks only at the first two and sees at most six.
      const Rgb c = pick(r, {0xF28C28, 0xF7D13B, 0x4AA3DF, 0xE8514A, 0x9B6ADB, 0x2EC4B6});
      return {c, darken(c, 0.2), pick(r, {0xFFFFFF, 0x2A2E5A, 0xF7E7A1})};
    }
    case Kind::Jellyfish: return {pick(r, {0xF49AC1, 0xB79CF2, 0x8FD3F4}), hex(0xFFFFFF), {}};
    case Kind::Crab: return {pick(r, {0xE5533C, 0xF07A3A}), {}, {}};
    case Kind::Turtle: return {pick(r, {0x6B8E3A, 0x8A9A45, 0x8B6A3E}), hex(0x9CC48A), hex(0x3E5A26)};
    case Kind::Gull: return {hex(0xFBFBFB), pick(r, {0xA7B4C2, 0x7D8894, 0xC9CFD6}), hex(0xF5B82E)};
    // Independent picks multiply: six first colours by four second ones give 24 pairs, and three
    // third colours make 72 sets.
    case Kind::House:
      return {pick(r, {0xF3E3C3, 0xE8B6A0, 0xB8D8E8, 0xF6F0E4, 0xE9D27C, 0xC7E0B4}),
              pick(r, {0xB8483B, 0x5A6C8C, 0x7A4E3A, 0x3F6F5A}), pick(r, {0x7A4A2E, 0x3F5E8C, 0xB8483B})};
    case Kind::Barn: return {pick(r, {0xB83A2E, 0xA8452F}), hex(0x5A4A44), hex(0xF6F1E7)};
    case Kind::Windmill: return {hex(0xF1E6D0), hex(0x9A5A3C), hex(0xF7F2E6)};
    case Kind::Lighthouse: return {hex(0xD9402F), hex(0xF7F4EE), hex(0xFFE08A)};
    case Kind::Birdhouse: return {pick(r, {0x4A90E2, 0xE8B44C, 0xE26B5A, 0x7CC08A}), hex(0x8A5A3B), {}};
    case Kind::Tent: return {pick(r, {0xF28C28, 0x2D9CDB, 0x4CAF50, 0xE8453C}), hex(0xF6E7C8), {}};
    case Kind::Silo: return {hex(0xD8DCE0), hex(0xB84A3B), {}};
    case Kind::Window: return {hex(0xF7F4EE), hex(0x7FB0D8), pick(r, {0x3F7F5A, 0x2D5F9A, 0xB8483B, 0xE9B44C})};
    case Kind::Cloud: return {pick(r, {0xF4F7FB, 0xE2E8EF, 0xFBF1E8}), {}, {}};
    case Kind::Sun: return {hex(0xFFD54A), {}, {}};
    case Kind::Moon: return {hex(0xF6F0C8), {}, {}};
    case Kind::Star: return {pick(r, {0xFFE066, 0xFFF3B0, 0xFFD23F}), {}, {}};
    case Kind::Planet: return {pick(r, {0xE8955A, 0x6FA8DC, 0xB58BD8, 0x7CC08A}), hex(0xFFFFFF), hex(0xF6D78B)};
    case Kind::Balloon: {
      // The first colour is kept in a variable because otherBright must compare with the very one
      // returned; a second bright(r) would be another draw.
      const Rgb c = bright(r);
      return {c, otherBright(r, c), {}};
    }
    case Kind::Kite: {
      const Rgb c = bright(r);
      // The third colour is a fresh draw that is not compared with the other two, so it may repeat
      // either.
      return {c, otherBright(r, c), bright(r)};
    }
    case Kind::Rocket: return {hex(0xF2F2F4), pick(r, {0xE8453C, 0x2D9CDB, 0xF5A623}), {}};
    case Kind::Snowflake: return {hex(0xFFFFFF), {}, {}};
    case Kind::Bubbles: return {hex(0xDFF4FF), {}, {}};
    case Kind::Firefly: return {hex(0xFFF08A), {}, {}};
    case Kind::Sailboat:
      return {pick(r, {0xF7F4EE, 0x2D5F9A, 0xB8483B, 0x2F6F5A}), hex(0xFBFAF5),
              pick(r, {0xE8453C, 0xF5A623, 0x2D9CDB})};
    case Kind::Buoy: return {pick(r, {0xE8453C, 0xF5A623, 0x2F9E5B}), hex(0xF7F4EE), hex(0xFFE08A)};
    case Kind::Lifebuoy: return {hex(0xF7F4EE), pick(r, {0xE8453C, 0xF26B21, 0x2D7DD2}), {}};
    case Kind::Shell: return {pick(r, {0xF6D9C4, 0xF4B7A6, 0xEFE2C8, 0xE8C7E0}), {}, {}};
    case Kind::Starfish: return {pick(r, {0xF28C28, 0xE8514A, 0xF5B041, 0xB06AB3}), {}, {}};
    case Kind::Coral: return {pick(r, {0xF2727F, 0xF59E42, 0xB46FD8, 0xF7D154, 0xE8556D}), {}, {}};
    case Kind::Rock: return {pick(r, {0x9AA0A8, 0x8A8F96, 0xA89C8E, 0x7D8590}), {}, {}};
    case Kind::Chest: return {pick(r, {0x8A5A32, 0x6E4A30, 0x9C3B2E}), pick(r, {0x4E4A48, 0xC9A23A}), hex(0xF7C948)};
    case Kind::Anchor: return {hex(0x4A5560), {}, {}};
    case Kind::Barrel: return {pick(r, {0x9A6A3E, 0x7A5232, 0xB3834F}), hex(0x4E4A48), {}};
    // The empty second slot packs to 0 in colourways, so Crate counts at most three ways, whatever
    // the third colour is.
    case Kind::Crate: return {pick(r, {0xC49A62, 0xA87C4E, 0xD8B889}), {}, pick(r, {0xE5493A, 0xF28C28, 0x9CC048})};
    case Kind::Umbrella: {
      const Rgb c = bright(r);
      return {c, pick(r, {0xFFFFFF, 0xF8D12F}), {}};
    }
    case Kind::BeachBall: return {hex(0xE8453C), hex(0x2D9CDB), hex(0xF8D12F)};
    case Kind::Bucket: return {bright(r), hex(0xE6C48A), bright(r)};
    // 0xE6C48A is also Bucket's second colour; change both if the two are to keep matching.
    case Kind::Sandcastle: return {hex(0xE6C48A), {}, hex(0xE8453C)};
    case Kind::HayBale: return {hex(0xE8C25A), hex(0xB8863A), {}};
    case Kind::Pumpkin: return {hex(0xF08A24), hex(0x4F7A2E), {}};
    case Kind::Fence: return {pick(r, {0xF4EFE6, 0xB8875A, 0x9A6E4A}), {}, {}};
    case Kind::Car: return {bright(r), {}, {}};
    case Kind::Bus: return {pick(r, {0xF5B82E, 0xE8453C, 0x2D9CDB}), hex(0xF7F4EE), {}};
    case Kind::Bicycle: return {bright(r), hex(0x8D6E63), {}};
    case Kind::StreetLamp: return {hex(0x3A4048), {}, {}};
    case Kind::Bench: return {hex(0xB8875A), hex(0x3A4048), {}};
    case Kind::Hydrant: return {hex(0xE2382E), hex(0xB82A24), {}};
    case Kind::Mailbox: return {pick(r, {0x2D5F9A, 0xE8453C, 0x3F7F5A}), hex(0x6B5040), hex(0xF5B82E)};
    case Kind::TrashCan: return {pick(r, {0x4A7A4E, 0x5A6470}), hex(0x3A4048), {}};
    case Kind::Sign: return {pick(r, {0x2D6FC0, 0xE2382E, 0x3F9A50, 0xF5B82E}), hex(0xFFFFFF), {}};
    case Kind::Jar:
      return {pick(r, {0xE8A23C, 0xD2453A, 0x9CC048, 0xF2E2C0, 0x7A4A2E}), pick(r, {0xD2453A, 0x3F7CC4, 0xF2C14E}),
              pick(r, {0xFFFFFF, 0xD2453A, 0x3F7CC4})};
    case Kind::Bottle:
      return {pick(r, {0x3F8F5A, 0x8A5A32, 0x4A7AB8, 0xC84A4A}), hex(0xF6EEDC), pick(r, {0xD9B24A, 0x3A3A3A})};
    case Kind::Pot: return {pick(r, {0xD2453A, 0x3F7CC4, 0x9AA0A8, 0xE8A23C}), hex(0xB0B6BE), {}};
    case Kind::Pan: return {hex(0x3A3E44), hex(0x8A5A32), {}};
    case Kind::Kettle: return {pick(r, {0xD2453A, 0x3F9A8A, 0xE8C23C, 0xB0B6BE}), hex(0x2E3338), hex(0xFFFFFF)};
    case Kind::Cup:
      return {pick(r, {0xF6F2EA, 0xE8A23C, 0x5B8DD6, 0xE86A6A}), hex(0xF6F2EA), pick(r, {0x3F7CC4, 0xD2453A})};
    case Kind::Plate: return {hex(0xF7F5F0), pick(r, {0x3F7CC4, 0xD2453A, 0x3F9A6A, 0xE8A23C}), hex(0xF2C14E)};
    case Kind::FruitBowl: return {pick(r, {0xF2E2C0, 0x8FB8D8, 0xE8A070}), hex(0xFFFFFF), {}};
    case Kind::Fruit: return {hex(0xD93A2F), {}, {}};
    case Kind::Clock: return {pick(r, {0xD2453A, 0x3F7CC4, 0x8A5A32, 0x3F9A6A, 0xE8A23C}), hex(0x2E3338), {}};
    case Kind::Lamp:
      return {pick(r, {0xF6E7C8, 0xE8A23C, 0x8FB8D8, 0xE89A9A}), pick(r, {0x8A5A32, 0x3A3E44, 0xD9B24A}), {}};
    case Kind::Frame:
      return {pick(r, {0xC89A4A, 0x7A4A2E, 0x2E3338, 0xF6F2EA}), pick(r, {0x4A90E2, 0xE86A6A, 0x3F9A6A}),
              pick(r, {0x5A8A4A, 0x9B6ADB, 0xE8A23C})};
    // Three separate draws with no distance check, so colours may repeat, even all three.
    case Kind::Books: return {bright(r), bright(r), bright(r)};
    case Kind::Vase:
      return {pick(r, {0x3F7CC4, 0xE8A23C, 0xF6F2EA, 0x3F9A8A, 0xC84A6A}), hex(0xF6F2EA),
              pick(r, {0xF05D6C, 0xF7C948, 0xFFFFFF})};
    case Kind::Cushion: {
      const Rgb c = pick(r, {0xE8A23C, 0x3F7CC4, 0xE86A6A, 0x3F9A8A, 0x9B6ADB, 0xF6E7C8});
      return {c, pick(r, {0xFFFFFF, 0x2E3338}), {}};
    }
    case Kind::Candle: return {pick(r, {0xF6F2EA, 0xE86A6A, 0xF2C14E}), hex(0xD9B24A), {}};
    case Kind::Cake: return {hex(0xE8C38A), pick(r, {0xF6F2EA, 0xF49AC1, 0x7A4A2E}), hex(0xD2203A)};
    case Kind::Block: {
      // With leaf and bark, this case takes four to eleven draws: those two, one here and one to
      // eight in otherBright.
      const Rgb c = bright(r);
      return {c, otherBright(r, c), {}};
    }
    case Kind::Ball: {
      const Rgb c = bright(r);
      return {c, otherBright(r, c), {}};
    }
    case Kind::Teddy: return {pick(r, {0xB07A4A, 0xC89A62, 0x8A5A3B}), pick(r, {0xE8453C, 0x2D9CDB}), {}};
    case Kind::ToyCar: return {bright(r), hex(0xF8D12F), {}};
    case Kind::Top: {
      const Rgb c = bright(r);
      return {c, otherBright(r, c), {}};
    }
    case Kind::Robot: return {pick(r, {0x9AB0C4, 0x7FA8D8, 0xB0B6BE}), pick(r, {0x4AE0F0, 0xF8D12F}), hex(0xE8453C)};
    case Kind::Drum: return {pick(r, {0xE8453C, 0x2D9CDB, 0x4CAF50}), hex(0xF8D12F), hex(0xFFFFFF)};
    case Kind::Train: return {pick(r, {0xE8453C, 0x2D9CDB, 0x4CAF50}), hex(0x263238), pick(r, {0xF8D12F, 0xF5A623})};
    case Kind::Rings: return {hex(0xE8453C), hex(0xF8D12F), hex(0x2D9CDB)};
    case Kind::Dice: return {pick(r, {0xFFFFFF, 0xE8453C, 0x2D9CDB}), hex(0x263238), {}};
    case Kind::Snowman:
      return {pick(r, {0x263238, 0x3F51B5, 0xB8483B}), pick(r, {0xE8453C, 0x4CAF50, 0x2D9CDB}), hex(0xE8453C)};
    case Kind::Present: {
      const Rgb c = bright(r);
      return {c, otherBright(r, c), {}};
    }
    case Kind::Sled: return {pick(r, {0xB8483B, 0x3F6FB5, 0x8A5A3B}), hex(0x5A4A44), hex(0x8A5A3B)};
    case Kind::Lantern: return {pick(r, {0xE8453C, 0xF5A623, 0x3A4048}), pick(r, {0x3A4048, 0xD9B24A}), {}};
    case Kind::PicnicCloth: return {pick(r, {0xD9453A, 0x3F7CC4, 0x3F9A6A}), hex(0xF7F3EA), hex(0xD93A2F)};
    case Kind::Basket: return {pick(r, {0xC8914E, 0xB07A3E, 0xD6A862}), hex(0xF2E6D0), hex(0xD93A2F)};
    // Count is listed and there is no default, so a compiler that checks enum switches can point
    // out a new kind without a case. Count itself ends at the greys below.
    case Kind::Count: break;
  }
  return {hex(0x888888), hex(0x666666), hex(0xAAAAAA)};
}

// Runs defaultColours on 96 fixed seeds and counts the distinct pairs. Each seed gets its own Rng,
// so the count is the same on each run and no caller's sequence moves. It is a sample: a rare pair
// can be missed, but none is invented.
int colourways(Kind k) {
  // Different pairs of main and second colour (a white cow with black or brown patches).
  std::set<std::pair<uint32_t, uint32_t>> ways;
  auto pack = [](Rgb c) {
    // Adding 0.5 rounds to the nearest byte, so 0xE8 comes back as 232 even if 232 / 255 * 255
    // lands just under it. The clamp keeps a channel from spilling into its neighbour's bits.
    auto ch = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    return ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
  };
  for (uint64_t seed = 1; seed <= 96; ++seed) {
    Rng r(seed * 7919);
    const Colours c = defaultColours(k, r);
    ways.insert({pack(c.c1), pack(c.c2)});
  }
  return static_cast<int>(ways.size());
}

}  // namespace ts::levelgen
