int radeff_ui_placeholder = 0;
