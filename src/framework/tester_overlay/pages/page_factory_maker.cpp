#include "framework/tester_overlay/pages/page_factory_maker.h"

#include "framework/foundation/tester/foldout_factory.h"

namespace Quorvel::VazezaDID {

std::shared_ptr<IElementFactory> PageFactoryMaker::ForPage(IVazezaDIDFoldout& page) {
    return Foldouts::FoldoutFactory::Create(page);
}

}  // namespace Quorvel::VazezaDID
