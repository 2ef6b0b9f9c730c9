/*
 * Checks that a freshly built editor is 1180 by 760 and opens on page 0 with that page's button
 * toggled on.
 */
#include "EditorFixture.h"

TEST (EditorFrame, OpensOnTheFirstPageAtTheDesignSize)
{
    EditorFixture f;
    ASSERT_NE (f.editor, nullptr);
    EXPECT_EQ (f.editor->getWidth(), 1180);
    EXPECT_EQ (f.editor->getHeight(), 760);
    EXPECT_EQ (EditorTestAccess::currentPage (*f.editor), 0);
    EXPECT_TRUE (EditorTestAccess::pageButton (*f.editor, 0).getToggleState());
}
