#pragma once

#include "shop/packs/store_pack.h"
#include "shop/piggy_bank/piggy_bank_data.h"
#include "shop/store/products.h"

namespace zantrix {

/// The savings of won levels. It is available whenever it is open; its popup sells it only once it is full.
class PiggyBank : public StorePack {
 public:
  PiggyBank() { where.clear(); }

  bool Available() const override { return !PiggyBankData::IsBuy(); }
  std::string_view ProductId() const override { return VProductsKeys::C_PIGGY_BANK_5; }
  Gifts Contents() const override { return MakeGifts(coinGift); }

 private:
  void MarkBought() override { PiggyBankData::Close(); }

  CoinGift coinGift{PiggyBankData::MAX_COIN};

  FIELDS(PiggyBank, (StorePack), coinGift)
};

}  // namespace zantrix
