// The two pages of the chat panel: tall sheets of buttons, each of which sends one code.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/widgets/TableView.h"

namespace chat {

// The props that unlock the rest of a page.
inline constexpr int kEmoticonPack = 610;
inline constexpr int kPhrasePack = 611;

enum class Page { Phrases, Emoticons };

// The text key of a phrase, counted from 0.
std::string PhraseKey(int index);

struct PackPrice {
  bool inGems = false;
  std::int64_t amount = 0;
};

// Nothing when the catalogue lacks the pack.
std::optional<PackPrice> PriceOfPack(int pack);

struct PageHandlers {
  std::function<void(int code)> send;
  std::function<void(int pack)> buy;
};

engine::Size PageSize(Page page, bool hasPack);

// A drag on the page's buttons scrolls `list`, and a button outside that list's view does not fire.
engine::Ref<engine::TableRow> MakePage(Page page, bool hasPack, engine::TableView& list, const PageHandlers& handlers);

}  // namespace chat
