// The goods of the station, counted twice: as nodes in the scene, and as the game's own lists hold them.
#pragma once

#include <map>
#include <string>

namespace driver {

/// How many goods there are of each kind, under a name that a complaint can show ("item Cola").
using GoodsCount = std::map<std::string, int>;

/// Every product item, box and shelf price tag that has a node in the scene, active or not.
GoodsCount CountGoodsInScene();
/// What the shelves, the boxes (loose, on the pad or in a hand), the shoppers' hands and bags and the tills
/// hold, and one price tag for every shelf that holds items.
GoodsCount CountListedGoods();
/// Of every product.
int CountItems(const GoodsCount& goods);
/// Each kind whose counts differ, as "2 item Cola in the scene, 1 listed"; empty when they agree.
std::string DescribeDifference(const GoodsCount& inScene, const GoodsCount& listed);

}  // namespace driver
