"""What a screen reader is told of the page's elements: the browser's accessibility tree, as
Chromium hands it to assistive technology, read for one element at a time."""

from pages.part import Part


class Reader(Part):
    """The accessibility tree."""

    def told(self, selector):
        """What the tree says of the element at SELECTOR: its role, its name, its description,
        and its properties (live, pressed, disabled and the rest) by name."""
        root = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]
        found = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": root["nodeId"], "selector": selector})
        assert found["nodeId"], f"no element {selector}"
        node = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
            "nodeId": found["nodeId"], "fetchRelatives": False})["nodes"][0]
        value = lambda field: (node.get(field) or {}).get("value")  # noqa: E731
        return {"role": value("role"), "name": value("name"),
                "description": value("description"),
                **{prop["name"]: prop["value"].get("value") for prop in node.get("properties", [])}}
